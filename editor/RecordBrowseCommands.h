#pragma once

#include "app/shell/DialogContext.h"
#include "model/view/RecordEditModel.h"
#include "model/view/ReplayModel.h"

class BoardView;

// The commands the record editor and the replay share: moving along the record, the reference
// diagrams of a position, copying to the database window's clipboard, and the board display
// (orientation and the record-information page). They work on the dialog's own members, which
// the dialog hands in for one command.
class RecordBrowseCommands {
public:
    enum class Outcome { NotMine, Refresh, NoRefresh };

    // Menu commands and buttons.
    static constexpr int kJumpToVariation = 32810;
    static constexpr int kToVariationButton = 1121;
    static constexpr int kJumpToDiagram = 32824;
    static constexpr int kToDiagramButton = 1123;
    static constexpr int kBackToMainLine = 32822;
    static constexpr int kMainLineButton = 1122;
    static constexpr int kNextVariationButton = 1152;
    static constexpr int kPreviousBranchButton = 1186;
    static constexpr int kNextBranchButton = 1187;
    static constexpr int kBestLineButton = 1146;
    static constexpr int kShowDiagramButton = 1089;
    static constexpr int kPreviousDiagramButton = 1093;
    static constexpr int kNextDiagramButton = 1094;
    static constexpr int kEndDiagramButton = 1092;
    static constexpr int kCopy = 32812;
    static constexpr int kRotateRight = 32788;
    static constexpr int kRotateLeft = 32789;
    static constexpr int kFlipVertical = 32790;
    static constexpr int kFlipHorizontal = 32791;
    static constexpr int kSwapColours = 32792;
    static constexpr int kResetOrientation = 32793;
    static constexpr int kShowRecordInfo = 32835;

    RecordEditModel& model;
    ReplayModel& diagramModel;
    // 0 while the record is shown, else the number of the shown diagram of the position.
    int& diagramIndex;
    const DialogContext& context;
    // The board the record-information page is drawn on; may be null.
    BoardView* boardView = nullptr;

    RecordBrowseCommands(RecordEditModel& model, ReplayModel& diagramModel, int& diagramIndex,
                         const DialogContext& context, BoardView* boardView = nullptr)
        : model(model),
          diagramModel(diagramModel),
          diagramIndex(diagramIndex),
          context(context),
          boardView(boardView)
    {
    }

    Outcome Run(int id);

    // Shows diagram `diagramIndex` of the current position on the diagram model; nothing when
    // the index is outside 1..d. The record's diagram is left as it is.
    void ShowDiagram();

    // Moving along the record. False (and nothing moved) when there is no target.
    bool JumpToNextVariation();
    bool JumpToNextDiagram();
    void BackToMainLine();
    void NextVariation();
    void Copy();
    // 32788..32793 on the shared display orientation.
    void Orient(int id);
    void ShowRecordInfo();

private:
    GameRecord& Record() { return model.Record(); }
};

/*
 * Edits a list of diagram copies through one set of controls. The selected copy is loaded into the
 * board model, the comment box and the radio buttons, and stored back from them. `selected` says
 * which copy the controls belong to, so StoreSelected has to run before it changes and
 * LoadSelected after. The opener fills in the inputs before running the dialog.
 */
#pragma once

#include <cstdint>

#include "model/record/EvalList.h"
#include "model/record/ReferenceDiagram.h"
#include "model/view/RecordEditModel.h"
#include "model/view/ReplayModel.h"
#include "platform/draw/GdiObjects.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/RadioGroup.h"
#include "ui/grid/GridWnd.h"

class CodeTable;
class SymbolSet;
struct BoardDisplaySettings;

// "参考図編集": edits copies of the reference diagrams of one position (a list, each with its
// board, first player, moves, evaluation, comment and symbols). OK hands the copies back to
// the record's list; Cancel (never Esc) leaves it untouched.
class ReferenceDiagramDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 182;
    static constexpr const char* kHelpPage = "Dlog参考編集";

    static constexpr int kBoardId = 1002;
    static constexpr int kGridId = 1039;
    static constexpr int kAddId = 1126;
    static constexpr int kDeleteId = 1127;
    static constexpr int kUpId = 1128;
    static constexpr int kDownId = 1129;
    // Each radio pair is checked and read as a range from first to last id, so its two ids must
    // stay adjacent and in this order.
    static constexpr int kStonesModeId = 1130;
    static constexpr int kMovesModeId = 1131;
    static constexpr int kBlackFirstId = 1144;
    static constexpr int kWhiteFirstId = 1145;
    static constexpr int kCommentId = 1037;
    static constexpr int kNavigationId = 1005;
    static constexpr int kClearStonesId = 1114;
    static constexpr int kPickPhraseId = 1169;
    static constexpr int kAddPhraseId = 1170;
    static constexpr int kSymbolModeId = 1175;
    static constexpr int kPositionLabelId = 1003;
    static constexpr int kStonesMode = 1;
    static constexpr int kMovesMode = 2;
    static constexpr int kStoreTimerId = 1;
    static constexpr int kStoreTimerInterval = 1000;

    // Inputs.
    BoardDisplaySettings* boardSettings = nullptr;
    // Gives the position, the colour to move and the options; without it LoadSelected does
    // nothing.
    const RecordEditModel* sourceModel = nullptr;
    int dataKind = 0;
    ReferenceDiagramList* diagrams = nullptr;
    // Only diagrams with this anchor are copied in, and OK hands the copies back under it.
    int anchorKey = 0;
    // 1-based: the diagram shown (the editor's); 0 none.
    int selected = 0;
    CodeTable* phrases = nullptr;
    SymbolSet* symbols = nullptr;

    BoardView boardView;
    GridWnd diagramGrid;
    NavigationBar navigationBar;
    EditBox commentEdit;
    CheckBox symbolModeCheck;
    ReferenceDiagramList diagramCopies;
    // Holds the selected copy's board and moves; edits there reach the copy only through
    // StoreSelected.
    ReplayModel model;
    int mode = kStonesMode;
    // Set by comment and evaluation edits, cleared by the timer when it stores them.
    uint8_t dirty = 0;
    // 0 from opening on, and 1 once OK has handed the copies back.
    uint8_t changed = 0;
    RadioGroup evaluationButtons;
    EvalList positionLabels;
    GdiFont buttonFont;

    explicit ReferenceDiagramDialog(Window* parent = nullptr);

    // False for every value of `selected` while the list is empty, so it guards each access to the
    // selected copy.
    bool HasSelection() const { return selected >= 1 && selected <= diagramCopies.GetCount(); }
    void LoadSelected();
    void StoreSelected();
    void FillList();
    void RefreshBoard();
    void UpdateControls();
    void RefreshAll();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnTimer(int id) override;
    bool PreTranslateKey(const KeyMessage& key) override;
    bool OnHelp() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

private:
    void BindControls();
    void MakeEvaluationButtons();
    void SetUpBoard();
    bool RunButton(int id);
    void OnBoardMessage(int code);
    void SetMode(int newMode);
    void Add();
    void Delete();
    void MoveSelected(int by);
    void PickPhrase();
    void AddPhrase();
};

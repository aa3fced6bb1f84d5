#pragma once

#include "app/shell/DialogContext.h"
#include "model/rules/MoveList.h"
#include "model/view/RecordEditModel.h"
#include "model/view/ReplayModel.h"
#include "platform/windows/Menu.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/InfoPane.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/board/views/SmallBoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/draw/FontLabel.h"

// "棋譜再生": one record of the open collection shown for reading. Clicks step along the
// record, the buttons move through variations and reference diagrams; nothing here changes
// the record. The opener fills `context`, sets the environment and, optionally, `startMoves`,
// and runs the dialog; it reads nothing back.
class ReplayDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 161;
    static constexpr int kMenuId = 157;
    static constexpr const char* kHelpPage = "Dlog棋譜再生";

    static constexpr int kBoardId = 1002;
    static constexpr int kInfoPaneId = 1042;
    static constexpr int kNavigationId = 1005;
    static constexpr int kPassBoxId = 1148;
    static constexpr int kPassLabelId = 1059;
    static constexpr int kStickyNoteButton = 1054;
    static constexpr int kStudyBoardButton = 1014;
    static constexpr int kExitCommand = 32771;
    static constexpr int kJumpToMoveCommand = 32811;
    static constexpr int kOptionsCommand = 32786;
    static constexpr int kPrintCommand = 32799;

    FontLabel passLabel;
    SmallBoardView passBox;
    NavigationBar navigationBar;
    InfoPane infoPane;
    BoardView boardView;
    DialogContext context;
    MoveList startMoves;
    RecordEditModel model;
    ReplayModel diagramModel;
    BoardViewSet boardViews;
    Menu menu;
    // 0 while the record is shown; n while the n-th reference diagram of the position is.
    int diagramIndex = 0;

    explicit ReplayDialog(Window* parent = nullptr);

    void Refresh();
    // A click (1025 left, 1028 right) with the point it names.
    void HandleClick(int code, const Move& move);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;

private:
    GameRecord& Record() { return *context.record; }
    void ApplyPlaySettings();
    void SetUpModels();
    void SetUpBoards();
    void SetUpPanes();
    bool RunCommand(int id);
    void JumpToMove();
    void EditOptions();
    void OpenStudyBoard();
    void OnNavigate(int code);
    void SetCaptions(int d, bool atEnd);
    void EnableButtons(int d, bool diagramAhead);
};

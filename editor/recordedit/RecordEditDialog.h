#pragma once

#include <cstdint>
#include <string>

#include "app/shell/DialogContext.h"
#include "model/record/GameRecord.h"
#include "model/rules/MoveList.h"
#include "model/view/RecordEditModel.h"
#include "model/view/ReplayModel.h"
#include "platform/windows/Menu.h"
#include "platform/windows/ToolTip.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/InfoPane.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/board/views/SmallBoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditBox.h"
#include "ui/draw/FontLabel.h"

struct RecordEditState;

// "棋譜編集": one record of the open collection on a board, edited where it lies in the
// collection. Board clicks enter main-line moves by the move-entry rules; the menu and the
// buttons run the editing commands; every handler ends with `Refresh`.
//
// The opener fills `context` (its `record` is the collection's own record), sets the
// environment and, optionally, `startMoves`, runs the dialog and afterwards reads `modified`,
// whatever closed it.
class RecordEditDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 160;
    static constexpr int kMenuId = 167;
    static constexpr const char* kHelpPage = "Dlog棋譜編集";

    // Controls.
    static constexpr int kBoardId = 1002;
    static constexpr int kInfoPaneId = 1042;
    static constexpr int kNavigationId = 1005;
    static constexpr int kPassBoxId = 1148;
    static constexpr int kPassLabelId = 1059;
    static constexpr int kConfirmChangeId = 1061;
    static constexpr int kSymbolModeId = 1175;
    static constexpr int kCommentSearchEditId = 1206;
    static constexpr int kBestResultButtonId = 1207;
    static constexpr int kSpecialButtonId = 1180;
    static constexpr int kStudyBoardButtonId = 1014;
    // Commands this dialog runs itself; the rest of the menu and buttons are the editing
    // commands (see RecordEditCommands.cpp).
    static constexpr int kExitCommand = 32771;
    static constexpr int kHelpCommand = 32845;
    static constexpr int kJumpToMoveCommand = 32811;

    static constexpr const char* kBestResultTip = "この後、黒白共に最善手を打った場合の結果を表示";
    static constexpr const char* kVariationMessage =
        "現在変化図を表示中です。\r\n"
        "変化図の編集は、右の『変化図編集』ボタンを押してください。";
    static constexpr const char* kPermissionMessage =
        "本譜の編集許可がOffになっています。\r\n"
        "データ情報の本譜編集許可をOnにして下さい。";
    static constexpr const char* kReplaceQuestion = "手順を変更します";

    EditBox commentSearchEdit;
    CheckBox symbolModeCheck;
    FontLabel passLabel;
    SmallBoardView passBox;
    CheckBox confirmChangeCheck;
    NavigationBar navigationBar;
    InfoPane infoPane;
    BoardView boardView;
    DialogContext context;
    MoveList startMoves;
    RecordEditModel model;
    ReplayModel diagramModel;
    BoardViewSet boardViews;
    Menu menu;
    ToolTip tooltip;
    // 0 while the record is shown; n while the n-th reference diagram of the position is.
    int diagramIndex = 0;
    GameRecord initialCopy;
    uint8_t modified = 0;
    // Shown once on the board caption by the next refresh, then cleared.
    std::string messageText;

    explicit RecordEditDialog(Window* parent = nullptr);

    void Refresh();
    // Loads reference diagram `diagramIndex` of the current position into `diagramModel`.
    void ShowReferenceDiagram();

    // Board input: a click (1025 left, 1028 right) with the move it names.
    void HandleClick(int code, const Move& move);
    void EnterMove(const Move& move);
    void OnNavigate(int code);

    // Whether a command (menu id or button id) is enabled after the last refresh.
    bool IsCommandEnabled(int id) const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;

private:
    GameRecord& Record() { return *context.record; }
    void BindControls();
    void ApplyPlaySettings();
    void SetUpModels();
    void SetUpBoards();
    void SetUpPanes();
    void SetUpMenuAndTips();
    void OnBoardMessage(int code);
    void OnPassMessage(int code);
    void EnterSymbol(const Move& move);
    bool ConfirmReplace(int c);
    // The commands of the menu and the buttons; false for an id that is none of them.
    bool RunCommand(int id);
    void JumpToMove();
    void OpenStudyBoard();
    void ShowHelp();

    // Refresh steps.
    RecordEditState GatherState() const;
    void SetBoardLook(const RecordEditState& state);
    void SetCaptions(const RecordEditState& state);
    void RefreshInfoPane(const RecordEditState& state);
    void RefreshNavigationBar();
    void EnableCommands(const RecordEditState& state);
};

#pragma once

#include "model/view/RecordViewModel.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/InfoPane.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CheckBox.h"

struct AppConfig;
struct PlaySettings;

// "検討碁盤": a scratch board started from a position the user is looking at. Any legal move
// can be played, taken back with a right click and replayed with the navigation bar; nothing
// is written back, and the board works on its own copy of the display settings.
//
// The opener sets the environment, `appConfig`, `boardSettings`, `playSettings` and `start`
// (`StartFrom` builds it from a shown position), runs the dialog and reads nothing back.
class StudyBoardDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 191;
    static constexpr int kBoardId = 1119;
    static constexpr int kNavigationId = 1005;
    static constexpr int kInfoPaneId = 1160;
    static constexpr int kMoveNumbersId = 1159;
    static constexpr const char* kHelpPage = "Dlog検討碁盤";

    CheckBox moveNumbersCheck;
    NavigationBar navigationBar;
    InfoPane infoPane;
    BoardView boardView;
    StartPosition start;
    AppConfig* appConfig = nullptr;
    BoardDisplaySettings* boardSettings = nullptr;
    PlaySettings* playSettings = nullptr;
    StudyBoardModel model;
    // The board's own copy of the shared display settings, taken at opening.
    BoardDisplaySettings displaySettings;

    explicit StudyBoardDialog(Window* parent = nullptr);

    // The stones of `shown` as setup stones, the colour to move there first, the board size,
    // and the prisoners when given (the replay passes none).
    static StartPosition StartFrom(const RecordViewModel& shown, const BoardSize& boardSize,
                                   const CaptureCount* captures);
    void Refresh();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;

private:
    void SetUpModel();
    void SetUpBoard();
    void OnBoardClick(int code);

    BoardViewSet boardViews_;
};

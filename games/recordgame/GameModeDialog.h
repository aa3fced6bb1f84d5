#pragma once

#include <cstdint>
#include <string>

#include "app/shell/DialogContext.h"
#include "games/recordgame/RecordGame.h"
#include "games/recordgame/RecordGameSession.h"
#include "platform/windows/Menu.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/board/views/InfoPane.h"
#include "ui/board/views/NavigationBar.h"
#include "ui/board/views/SmallBoardView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/draw/FontLabel.h"

// "ゲームモード": the record game. One record of the open collection is replayed as a guessing
// game: the program plays one side from the main line, the user finds the other side's moves
// by clicking, and the share found at the first try ranks the game in the collection's top
// list. Outside a game the window views the record along its main line and variations.
//
// The opener fills `context` (its `record` is the played record), sets the environment and
// `rankingPath`, runs the dialog and reads nothing back.
class GameModeDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 162;
    static constexpr int kMenuId = 165;
    static constexpr const char* kHelpPage = "Dlog棋譜Game";
    static constexpr const char* kCaption = "ゲームモード";
    static constexpr const char* kRankingFileKey = "gkifu";

    static constexpr int kBoardId = 1002;
    static constexpr int kInfoPaneId = 1042;
    static constexpr int kNavigationId = 1005;
    static constexpr int kPassBoxId = 1148;
    static constexpr int kPassLabelId = 1059;
    static constexpr int kStartButton = 1049;
    static constexpr int kAutoBlackRadio = 1030;
    static constexpr int kAutoWhiteRadio = 1031;
    static constexpr int kEndButton = 1032;
    static constexpr int kPastResultsButton = 1050;
    static constexpr int kStickyNoteButton = 1054;
    static constexpr int kStudyBoardButton = 1014;
    static constexpr int kCopyCommand = 32812;
    static constexpr int kAddToCollectionCommand = 32834;
    static constexpr int kExitCommand = 32771;

    // Timer 1 looks for a pending reply every 200 ms; the reply comes a second later.
    static constexpr int kReplyTimer = 1;
    static constexpr int kReplyTimerPeriod = 200;
    static constexpr int kReplyWaitTimer = 2;
    static constexpr int kReplyWaitMilliseconds = 1000;
    // The window shrinks to this share of its first size, in percent: below it the pane no
    // longer holds every line of a game with a long name and event, its score last.
    static constexpr int kMinimumPercent = 92;
    // "ゲーム終了" gives a result before the end of the main line from this many found moves.
    static constexpr int kResultAfterFound = 30;

    NavigationBar navigationBar;
    InfoPane infoPane;
    BoardView boardView;
    // Shows a pass the moment it is played, as the other board windows do; a click on it is a
    // click that names no point.
    SmallBoardView passBox;
    FontLabel passLabel;
    DialogContext context;
    std::string rankingPath;
    RecordGame engine;
    Menu menu;
    RecordGameSession gameSession;
    // A game is in progress.
    uint8_t running = 0;

    explicit GameModeDialog(Window* parent = nullptr);

    // "<collection folder>/game/<collection title>_gkifu.kg5"; empty for a collection without
    // a folder.
    static std::string RankingPathFor(const std::string& collectionPath);

    void Refresh();
    // A board click (1025 left, 1028 right) on the point; no move beside the board.
    void HandleClick(int code, const Move& point);
    // A navigation bar button; the moves it makes are not judged.
    void OnNavigate(int code);
    // Gives the result once a judged game has reached the end of the main line.
    void CheckEnd();
    void EndGame();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnTimer(int id) override;
    bool OnHelp() override;
    void OnDestroy() override;

private:
    // Makes the folder "game" when it is missing and reads the ranking file; returns what the
    // game tells of them as it opens, once (empty: nothing).
    std::string OpenRankingFile();
    void SetUpBoard();
    void SetUpInfoPane();
    void OnBoardMessage(int code);
    void OnStartButton();
    void OnEndButton();
    void OnAutoSide(bool black);
    void OnPastResults();
    void OnStudyBoard();
    void OnStickyNote();
    void OnCopy();
    void OnAddToCollection();
    void ReplyNow();
    // The top list with the new entry at the rank (0: none) for its name.
    void ShowRanking(int rank);
    // Tells that the ranking file was not read or not written, and why; with the rank a result
    // would have taken when above 0.
    void ReportRankingFile(int rank);
    // What the end says of the ranking file once the result is shown, and the name asked for a
    // result it holds at `rank` (0: none).
    void TellResultKept(int rank);
    void RestoreCandidateSwitches();
    // The board look and its result caption; the pane; the bar; the buttons.
    void RefreshBoard(bool atEnd);
    void RefreshInfoPane(bool atEnd);
    void RefreshButtons();

    BoardViewSet boardViews_;
    BoardDisplaySettings ownBoardSettings_;
    // The shared candidate switches as they were at opening, put back at closing.
    uint8_t savedShowCandidates_ = 1;
    uint8_t savedCandidateLabelStyle_ = 0;
    bool switchesSaved_ = false;
    // The ranking file could be read as the game opened: one that cannot be read at the end has
    // become so since, and was not told of.
    bool rankingReadAtOpening_ = true;
    // The folder "game" could not be made as the game opened (and it was told so).
    bool gameFolderMissing_ = false;
};

#include "games/recordgame/GameModeDialog.h"

#include "app/shell/HelpLauncher.h"
#include "app/shell/InternalClipboard.h"
#include "editor/BoardDialogParts.h"
#include "editor/StudyBoardDialog.h"
#include "games/results/FolderWaitDialog.h"
#include "games/results/GameFiles.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "model/info/DataKind.h"
#include "platform/windows/MessageBox.h"
#include "ui/controls/NotifyWnd.h"

GameModeDialog::GameModeDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

std::string GameModeDialog::RankingPathFor(const std::string& collectionPath)
{
    return GameFiles::RankingPath(collectionPath, kRankingFileKey);
}

bool GameModeDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    navigationBar.BindToItem(*this, kNavigationId);
    infoPane.BindToItem(*this, kInfoPaneId);
    boardView.BindToItem(*this, kBoardId);
    passBox.BindToItem(*this, kPassBoxId);
    passLabel.BindToItem(*this, kPassLabelId);
    if (context.record != nullptr) {
        engine.record = context.record;
    }
    engine.SetSoundFolder(environment->soundFolder);
    engine.LoadRecord();
    SetUpBoard();
    SetUpInfoPane();
    // The window shrinks to its share of its first size, and no further than the pane needs
    // to write its lines legibly.
    infoPane.KeepLinesInWindow(*this, ClientAtShare(*this, kMinimumPercent));
    gameSession.engine = &engine;
    const std::string told = OpenRankingFile();
    running = 0;
    if (menu.LoadDefinition(kMenuId)) {
        SetMenu(&menu);
    }
    SetTimer(kReplyTimer, kReplyTimerPeriod);
    Refresh();
    if (!told.empty()) {
        MessageBox::Show(told, kCaption, MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
    }
    return true;
}

// The folder's reason says why no file of the game can be read or written.
std::string GameModeDialog::OpenRankingFile()
{
    gameSession.rankingPath = rankingPath;
    int error = 0;
    const bool folderMade = rankingPath.empty() || GameFiles::MakeFolderOf(rankingPath, &error);
    gameFolderMissing_ = !folderMade;
    gameSession.LoadRanking();
    rankingReadAtOpening_ = gameSession.scoreKeeper.IsReadable();
    if (rankingPath.empty()) {
        return std::string();
    }
    return folderMade ? gameSession.scoreKeeper.OpeningText(true)
                      : GameFiles::FolderNotMadeText(rankingPath, error);
}

void GameModeDialog::SetUpBoard()
{
    BoardDisplaySettings* settings =
        context.boardSettings != nullptr ? context.boardSettings : &ownBoardSettings_;
    // The candidates are the answers: the board must not show them. The switches are shared
    // with the other board windows, so they are put back at closing.
    savedShowCandidates_ = settings->showCandidates;
    savedCandidateLabelStyle_ = settings->candidateLabelStyle;
    switchesSaved_ = true;
    settings->showCandidates = 0;
    settings->candidateLabelStyle = 1;
    boardViews_.Clear();
    boardViews_.view = &boardView;
    boardViews_.pass = &passBox;
    boardViews_.SetStoneBitmaps(environment->stones);
    boardViews_.RefreshAll();
    boardViews_.SetBackground(&background.picture);
    boardViews_.SetSettings(settings);
    boardViews_.BindModel(&engine.controller.position);
    boardView.scene.labels = &engine.evalLabels;
    // The result comes at the record's end while the board is clicked: the board keeps room
    // for it at its edge from the first move, so that it does not move under the mouse.
    boardView.geometry.offGridRows = BoardDialogParts::kKeptCaptionRows;
}

void GameModeDialog::SetUpInfoPane()
{
    navigationBar.style->labelSet = NavigationStyle::kKanji;
    navigationBar.Create();
    infoPane.mode = InfoPane::kRecordMode;
    infoPane.settings = boardView.scene.settings;
    infoPane.controller = &engine.controller;
    infoPane.record = &engine.info;
    infoPane.EnsureOffscreen();
    infoPane.SetDefaultColours();
    passLabel.font.SetDefaults();
    passLabel.font.color.Set(255, 255, 0);
    passLabel.edge = kCaptionEdge;
}

void GameModeDialog::OnDestroy()
{
    RestoreCandidateSwitches();
    BaseDialog::OnDestroy();
}

void GameModeDialog::RestoreCandidateSwitches()
{
    if (!switchesSaved_) {
        return;
    }
    BoardDisplaySettings* settings = boardView.scene.settings;
    settings->showCandidates = savedShowCandidates_;
    settings->candidateLabelStyle = savedCandidateLabelStyle_;
    switchesSaved_ = false;
}

intptr_t GameModeDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
        case kBoardId:
            OnBoardMessage(static_cast<int>(wParam));
            return 0;
        case kPassBoxId:
            // The pass box names no point: during a game a click on it finds nothing, and
            // while viewing it plays the main line's pass when that is next, else steps on.
            HandleClick(static_cast<int>(wParam), Move{Move::kPass, 0, 0});
            return 0;
        case kNavigationId:
            if (NavigationBar::IsButton(wParam)) {
                OnNavigate(static_cast<int>(wParam));
            }
            return 0;
        default:
            return BaseDialog::OnMessage(message, wParam, lParam);
    }
}

bool GameModeDialog::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case kStartButton:
            OnStartButton();
            return true;
        case kEndButton:
            OnEndButton();
            return true;
        case kAutoBlackRadio:
        case kAutoWhiteRadio:
            OnAutoSide(id == kAutoBlackRadio);
            return true;
        case kPastResultsButton:
            OnPastResults();
            return true;
        case kStudyBoardButton:
            OnStudyBoard();
            return true;
        case kStickyNoteButton:
            OnStickyNote();
            return true;
        case kCopyCommand:
            OnCopy();
            return true;
        case kAddToCollectionCommand:
            OnAddToCollection();
            return true;
        case kExitCommand:
            OnOK();
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

bool GameModeDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp(kHelpPage, this);
    return true;
}

void GameModeDialog::OnBoardMessage(int code)
{
    if (boardView.mode == BoardView::kDragRectangle) {
        return;
    }
    const Point at = boardView.PointFromMouse();
    // Beside the board the click names no point: nothing to judge, play or mark.
    HandleClick(code, at.x >= 1 && at.y >= 1 ? Move::At(at.x, at.y) : Move{});
}

void GameModeDialog::HandleClick(int code, const Move& point)
{
    if (running) {
        if (code == ControlEvent::kLeftDown && point.IsSet()) {
            gameSession.JudgeMove(point);
        }
    } else if (code == ControlEvent::kLeftDown) {
        // Not on a candidate (also beside the board): one step along the record.
        engine.OnFreeClick(point);
    } else if (code == ControlEvent::kRightDown) {
        engine.BackOne();
    }
    Refresh();
    CheckEnd();
}

void GameModeDialog::OnNavigate(int code)
{
    engine.Navigate(code);
    Refresh();
}

void GameModeDialog::OnTimer(int id)
{
    if (id == kReplyTimer && gameSession.replyPending) {
        // The program answers a second later; meanwhile clicks are not judged, as it is the
        // program's turn, and the window goes on answering.
        gameSession.ClearReplyPending();
        SetTimer(kReplyWaitTimer, kReplyWaitMilliseconds);
    } else if (id == kReplyWaitTimer) {
        KillTimer(kReplyWaitTimer);
        ReplyNow();
        return;
    }
    BaseDialog::OnTimer(id);
}

void GameModeDialog::ReplyNow()
{
    if (gameSession.AutoReply()) {
        Refresh();
        CheckEnd();
    }
}

void GameModeDialog::OnStartButton()
{
    running = 1;
    gameSession.Start();
    Refresh();
}

void GameModeDialog::OnEndButton()
{
    EndGame();
    running = 0;
    gameSession.ClearReplyPending();
    KillTimer(kReplyWaitTimer);
    // A game stopped without a result is over: a later click at the end of the main line
    // must not give its result.
    if (gameSession.scoreKeeper.state == RecordGameScore::kCounting) {
        gameSession.scoreKeeper.Restart();
    }
    Refresh();
}

void GameModeDialog::OnAutoSide(bool black)
{
    gameSession.autoBlack = black ? 1 : 0;
    gameSession.AutoReply();
    Refresh();
}

void GameModeDialog::CheckEnd()
{
    if (gameSession.scoreKeeper.state == RecordGameScore::kCounting && !engine.HasNextMove()) {
        EndGame();
    }
}

void GameModeDialog::EndGame()
{
    RecordGameScore& score = gameSession.scoreKeeper;
    if (score.state != RecordGameScore::kCounting) {
        return;
    }
    if (score.counters.CountSolved() < kResultAfterFound && engine.HasNextMove()) {
        return;
    }
    KillTimer(kReplyWaitTimer);
    gameSession.ClearReplyPending();
    // The result is in the file before anything is shown: its rank is the one it took there,
    // and a name is asked only for a result the file holds. A folder another program keeps
    // busy is waited for with a window that says so.
    int rank = 0;
    {
        const GameFolderWait folder(rankingPath, rankingPath.empty() ? nullptr : this);
        rank = gameSession.Finish();
    }
    GameResultDialog result(this);
    result.environment = environment;
    result.rank = rank;
    result.correctCount = score.counters.CountFirstTry();
    result.problemCount = score.counters.CountSolved();
    result.gameInfo = &engine.info.game;
    result.DoModal();
    TellResultKept(rank >= 1 && rank <= score.capacity ? rank : 0);
    running = 0;
    Refresh();
}

// A file that did not take the result is told of, with the place it would have taken; one that
// could not be read was told of as the game opened, unless it has become so since, as was a game
// folder that could not be made. A file made anew is told with where its damaged version went,
// and a result it holds gets its name.
void GameModeDialog::TellResultKept(int rank)
{
    RecordGameScore& score = gameSession.scoreKeeper;
    if (!gameSession.appended) {
        if (!gameFolderMissing_ &&
            (score.IsReadable() || score.NotMade() || rankingReadAtOpening_)) {
            ReportRankingFile(rank);
        }
        return;
    }
    if (!score.RebuiltText().empty()) {
        MessageBox::Show(score.RebuiltText(), kCaption,
                         MessageBoxFlags::Ok | MessageBoxFlags::IconInformation, this);
    }
    if (rank > 0) {
        ShowRanking(rank);
        const GameFolderWait folder(rankingPath, this);
        if (score.Save() != RankingTable::kSaved) {
            MessageBox::Show(score.NameNotKeptText(), kCaption,
                             MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
        }
    }
}

void GameModeDialog::ShowRanking(int rank)
{
    RankingDialog dialog(this);
    dialog.environment = environment;
    dialog.results = &gameSession.scoreKeeper.list;
    dialog.unreadRows = gameSession.scoreKeeper.UnreadRanks();
    dialog.newRank = rank;
    dialog.SetDefaultColumns();
    dialog.DoModal();
}

void GameModeDialog::ReportRankingFile(int rank)
{
    MessageBox::Show(gameSession.scoreKeeper.NotKeptText(rank), kCaption,
                     MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
}

// The list shown is the one the file holds now, with the results of other players sharing it.
void GameModeDialog::OnPastResults()
{
    if (!rankingPath.empty()) {
        gameSession.LoadRanking();
    }
    ShowRanking(0);
    Refresh();
}

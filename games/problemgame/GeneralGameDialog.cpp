/*
 * Runs one problem game from dealing to closing. OnInitDialog binds the controls, opens the files,
 * deals the problems and loads the first; after that board clicks, buttons and the clock timer
 * drive it. A click goes to JudgeMove, which passes a right move to OnCorrect and a wrong one to
 * OnWrong, and both write into the state of the problem that the one-based index current selects.
 * The flags answered, ended and replyPending decide what a click or button may do. Display
 * settings shared with the rest of the program are copied before the game changes them, and OnOK,
 * OnCancel and OnDestroy put them back.
 */
#include "games/problemgame/GeneralGameDialog.h"

#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/HelpLauncher.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "editor/StudyBoardDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/Util.h"
#include "foundation/containers/IntArray.h"
#include "foundation/text/StrUtil.h"
#include "games/problemgame/GamePresets.h"
#include "games/results/GameFiles.h"
#include "model/info/DataKind.h"
#include "model/search/SelectionView.h"
#include "platform/windows/MessageBox.h"

namespace {

// One value for the whole program, not one per dialog: a test that shortens it changes the wait of
// later dialogs too, until it is set back.
int replyWait = 1000;

}  // namespace

GeneralGameDialog::GeneralGameDialog(Window* parent) : BaseDialog(kResourceId, parent)
{
    // Defaults come first, so a launcher or a preset can overwrite them between construction and
    // DoModal.
    settings.SetDefaults();
}

void GeneralGameDialog::ApplyTsumegoPreset()
{
    // Like the other two presets, this has to run before DoModal, because OnInitDialog already
    // uses the settings for the caption, the board, the files and the problem list.
    GamePresets::Tsumego(settings);
}

void GeneralGameDialog::ApplySurvivalPreset()
{
    GamePresets::Survival(settings);
}

void GeneralGameDialog::ApplyFusekiPreset()
{
    GamePresets::Fuseki(settings);
}

void GeneralGameDialog::SetReplyWaitForTests(int milliseconds)
{
    replyWait = milliseconds;
}

int GeneralGameDialog::ReplyWait()
{
    return replyWait;
}

CollectionDocument* GeneralGameDialog::Document() const
{
    return context != nullptr ? context->document : nullptr;
}

const GameRecord& GeneralGameDialog::CurrentRecord() const
{
    // Static, so the reference returned without a document stays valid after the call.
    static const GameRecord none;
    const CollectionDocument* document = Document();
    // Needs a dealt problem at current. The data index is the one LoadProblem has checked against
    // the collection.
    return document != nullptr ? document->records[problems[current].dataIndex] : none;
}

bool GeneralGameDialog::SoundOn() const
{
    // Before the box has its window there is no tick to read, and the game is silent.
    return soundBox.IsCreated() && soundBox.GetCheck();
}

// ---- Opening -------------------------------------------------------------------------------

bool GeneralGameDialog::OnInitDialog()
{
    board.BindToItem(*this, kBoardId);
    pane.BindToItem(*this, kPaneId);
    timeLabel.BindToItem(*this, kTimeId);
    soundBox.BindToItem(*this, kSoundId);
    autoNextBox.BindToItem(*this, kAutoNextId);
    BaseDialog::OnInitDialog();
    SetCaption(settings.title);
    // The window shrinks to its share of its first size, and no further than the pane needs
    // to show its lines whole.
    pane.KeepLinesInWindow(*this, ClientAtShare(*this, kMinimumPercent));

    if (context != nullptr && context->playSettings != nullptr) {
        model.options = context->playSettings->ViewOptions();
    }
    model.sound = environment->sounds;
    // The board is bound before any problem is loaded, since LoadProblem hands the record's kind
    // and position to it.
    BindBoard();
    SetUpControls();
    // The files come before the problem list: a review game takes its problems from the wrong
    // answers read here.
    OpenGameFiles();

    BuildProblemList();
    // LoadProblem needs a first problem, so an empty list ends the dialog here, before the timer
    // starts. A missing document ends here too, because it yields no candidates. OnOK also puts
    // the display settings back.
    if (problems.IsEmpty()) {
        MessageBox::Show(
            settings.useGameRecords ? "棋譜データがありません" : "棋譜以外のデータがありません",
            settings.title, MessageBoxFlags::Ok, this);
        OnOK();
        return true;
    }
    LoadProblem();
    const bool systemView =
        context != nullptr && context->appConfig != nullptr && context->appConfig->systemView != 0;
    if (Window* test = Item(kTestId)) {
        test->Show(systemView);
    }
    showBanner = 0;
    Refresh();
    // Started last, when the clock runs and the problems whose moves OnTimer may add up are dealt.
    SetTimer(kClockTimer, kClockInterval);
    return true;
}

void GeneralGameDialog::BindBoard()
{
    boards.Clear();
    boards.view = &board;
    boards.SetStoneBitmaps(environment->stones);
    boards.RefreshAll();
    boards.SetBackground(&background.picture);
    if (context != nullptr && context->boardSettings != nullptr) {
        boards.SetSettings(context->boardSettings);
    }
    // The copy must be taken after SetSettings, so that it holds the user's shared settings, and
    // before the next line. Taken later, it would keep the game's drawStones as if the user had
    // chosen it.
    KeepDisplaySettings();
    board.scene.settings->drawStones = settings.showStones;
    // The turn and the judgement (and the record's title at its start) are read while the
    // board is clicked: they cover no point, and the board keeps its place from move to move.
    board.geometry.offGridRows = settings.showRecordInfo ? 2 : 1;
}

void GeneralGameDialog::SetUpControls()
{
    pane.Relayout();
    timeLabel.background.Set(220, 230, 220);
    timeLabel.font.SetDefaults();
    timeLabel.font.weight = FontStyle::kBold;
    timeLabel.font.color.Set(100, 70, 50);
    timeLabel.placement.Set(TextPlacement::kCentre, TextPlacement::kCentre,
                            TextPlacement::kOneLine);
    const AppConfig* config = context != nullptr ? context->appConfig : nullptr;
    // The two boxes fall back differently without a configuration: moving on by itself is off,
    // sound is on.
    autoNextBox.SetCheck(config != nullptr && config->gameAutoNext != 0);
    soundBox.SetCheck(config == nullptr || config->gameSound != 0);
    // Yellow captions straight on the background picture, edged so that the light wood does
    // not swallow them.
    for (CheckBox* box : {&autoNextBox, &soundBox}) {
        box->SetControlTextColor(MakeRgb(240, 240, 50), kCaptionEdge);
    }
}

void GeneralGameDialog::OpenGameFiles()
{
    const CollectionDocument* document = Document();
    const std::string collection = document != nullptr ? document->path : std::string();
    gameFolderMissing_ = false;
    if (settings.recordRanking) {
        int error = 0;
        const std::string folder = GameFiles::Folder(collection);
        // An empty folder name means there is nowhere to keep files, which does not count as a
        // missing folder. Only a folder that has a name and cannot be made sets the flag.
        gameFolderMissing_ = !folder.empty() && !GameFiles::MakeFolder(collection, &error);
        ranking.path = GameFiles::RankingPath(collection, settings.fileKey);
        ranking.capacity = RankingTable::kCapacity;
        // With an empty path nothing is loaded, and the branch below stays quiet as well.
        if (!ranking.path.empty()) {
            ranking.Load();
        }
        rankingReadAtOpening_ = ranking.IsReadable();
        // The folder's reason says why no file of the game can be read or written.
        if (gameFolderMissing_) {
            TellGameFiles(GameFiles::FolderNotMadeText(folder, error));
        } else if (!ranking.path.empty()) {
            TellGameFiles(ranking.OpeningText(false));
        }
    }
    // Read whatever keepWrongAnswers says, because a review game needs the list even if it records
    // nothing new.
    wrongAnswerPath = GameFiles::WrongAnswerPath(collection);
    wrongAnswers.Clear();
    newWrongAnswers_.clear();
    if (!wrongAnswerPath.empty()) {
        wrongAnswers.Load(wrongAnswerPath);
    }
}

void GeneralGameDialog::TellGameFiles(const std::string& text)
{
    // An empty text means there is nothing to tell, so callers can pass on a result without
    // testing it.
    if (!text.empty()) {
        MessageBox::Show(text, settings.title, MessageBoxFlags::Ok | MessageBoxFlags::IconWarning,
                         this);
    }
}

// ---- Problems ------------------------------------------------------------------------------

void GeneralGameDialog::BuildProblemList()
{
    // Candidates may return a reference to this array, so it has to live until Deal has run.
    IntArray gathered;
    const IntArray& candidates = Candidates(gathered);
    const int n = candidates.GetCount();
    // With 10 problems asked for and 7 candidates, the count becomes 7. The lowered value stays in
    // this dialog's settings, so a retry deals 7 as well.
    if (settings.problemCount > n) {
        settings.problemCount = n;
    }
    problems.Deal(candidates, settings.problemCount, settings.randomOrder != 0);
    current = 1;
    paneTop = 1;
    ended = 0;
    // OnRetry also comes through here, so a new round is timed from its own start.
    clock.Start();
}

const IntArray& GeneralGameDialog::Candidates(IntArray& gathered) const
{
    CollectionDocument* document = Document();
    if (document == nullptr) {
        // Still empty at this point, which the caller takes as no problems.
        return gathered;
    }
    Collection& collection = document->records;
    // The order of the tests sets the precedence: reviewing wrong answers wins over game records,
    // and the launcher's positions are used only when neither is asked for.
    if (settings.reviewWrongAnswers) {
        SelectionView all = collection.MakeView();
        all.SelectAll();
        // This walks the list in memory, so a retry can also deal problems missed since the file
        // was read.
        for (const WrongAnswer& entry : wrongAnswers) {
            const int at = all.FindByRecordCode(entry.recordCode);
            // Wrong answers are kept by record code, not by position. A code that is not found in
            // this collection is skipped, so the game may have fewer problems than the list has
            // entries.
            if (at > 0) {
                gathered.Add(all.PositionAt(at));
            }
        }
    } else if (settings.useGameRecords) {
        SelectionView all = collection.MakeView();
        all.SelectAll();
        gathered = all.FilterByType(DataKind::kGameRecord).Entries();
    } else if (problemPositions != nullptr) {
        // The launcher's own array is returned without copying, and gathered stays empty.
        return *problemPositions;
    } else {
        collection.NonEmptyIndices(gathered);
    }
    return gathered;
}

void GeneralGameDialog::LoadProblem()
{
    CollectionDocument* document = Document();
    if (document == nullptr) {
        return;
    }
    ProblemState& state = problems.Dealt(current);
    const int count = document->records.GetCount();
    // Data indices run from 1 to count. One outside is reported and replaced by 1 in the problem's
    // state, so that CurrentRecord later reads the same record.
    if (state.dataIndex < 1 || state.dataIndex > count) {
        MessageBox::Show("データ番号Err" + std::to_string(state.dataIndex), settings.title,
                         MessageBoxFlags::Ok, this);
        state.dataIndex = 1;
    }
    GameRecord& record = document->records[state.dataIndex];
    // The model is given the record's address in the collection, then reset from it, so the reset
    // must follow the binding.
    model.BindRecord(&record);
    model.ResetFromRecord();
    boards.SetDataKind(record.DataKind());
    boards.BindModel(&model.position);
    // The caption names the colour to play until the first judgement.
    statusText.clear();
    // Cleared for each problem loaded, so the next click is judged again instead of being played
    // freely.
    answered = 0;
}

// ---- Judging -------------------------------------------------------------------------------

intptr_t GeneralGameDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The board reports a click with its control id as the message number and the button in
    // wParam. The message still goes on to the base class afterwards.
    if (message == kBoardId && wParam == kLeftButton) {
        JudgeMove(true);
    } else if (message == kBoardId && wParam == kRightButton) {
        JudgeMove(false);
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void GeneralGameDialog::JudgeMove(bool play)
{
    // A click that arrives while the computer's reply is pending is no answer to anything.
    if (replyPending) {
        return;
    }
    const Point p = board.PointFromMouse();
    const Move move = Move::At(p.x, p.y);
    if (!play) {
        // Before the problem is answered a right click does nothing, so moves already counted
        // cannot be taken back this way. Afterwards it steps back through the moves.
        if (answered) {
            model.BackOne();
            Refresh();
        }
        return;
    }
    // A click beside the board names no point: ignored, like a click on a stone.
    if (!move.IsBoardPoint() || model.position.points.CellAt(move).info.stone != 0) {
        return;
    }
    // Once the problem is answered or the game is over, clicks only try out moves: they are played
    // on the board, but the problem's state and the score stay as they are.
    if (answered || ended) {
        model.PlayMove(move, SoundOn(), false);
        Refresh();
        return;
    }
    ProblemState& state = problems[current];
    // Marked before the judgement, so a wrong first move counts as an attempt too.
    state.attempted = 1;
    // The setting mainLineAnswer chooses which of the model's two tests the move has to pass.
    const bool right =
        settings.mainLineAnswer ? model.CandidateFlag(move) : model.IsFlaggedCandidate(move);
    if (right) {
        OnCorrect(state, move);
    } else {
        OnWrong(state);
    }
}

void GeneralGameDialog::OnCorrect(ProblemState& state, const Move& move)
{
    if (SoundOn() && environment->sounds != nullptr) {
        environment->sounds->PlayCorrect();
    }
    // Played before ContinueProblem, which reads the cursor and the candidates of the position
    // after the move. The second argument, which carries SoundOn() for free moves, is false here,
    // so the move adds no sound to the one above.
    model.PlayMove(move, false, true);
    statusText = "○ 正解です";
    // Counts single moves, so a problem that goes wrong later keeps the right moves made before.
    state.correctMoves += 1;
    // True means another move is wanted: the problem is neither solved nor answered yet, and the
    // next click is judged.
    if (ContinueProblem()) {
        Refresh();
        return;
    }
    state.correct = 1;
    if (autoNextBox.GetCheck()) {
        // OnNextProblem checks for the end and refreshes by itself, so the steps below are
        // skipped.
        OnNextProblem();
        return;
    }
    answered = 1;
    showBanner = 1;
    CheckEnd();
    Refresh();
}

void GeneralGameDialog::OnWrong(ProblemState& state)
{
    if (SoundOn() && environment->sounds != nullptr) {
        environment->sounds->PlayWrong();
    }
    state.correct = 0;
    statusText = "× 不正解です";
    answered = 1;
    if (settings.keepWrongAnswers) {
        // The wrong move is not played, so the cursor still tells how far the player got before
        // the mistake.
        const WrongAnswer entry{CurrentRecord().header.autoCode, model.Cursor()};
        wrongAnswers.AddRecent(entry.recordCode, entry.moves, WrongAnswerList::kLimit);
        // Entered twice on purpose of use: wrongAnswers serves this game and its retries, while
        // this list holds just what has to be added to the file at the next save.
        newWrongAnswers_.push_back(entry);
    }
    CheckEnd();
    Refresh();
}

bool GeneralGameDialog::ContinueProblem()
{
    const int c = model.Cursor();
    if (!settings.computerReplies) {
        // Without replies the cursor is compared directly: with movesAsked 5, cursor 4 goes on and
        // cursor 5 stops. It also stops early when the position offers no candidates.
        return c < settings.movesAsked && model.position.points.CountCandidates() > 0;
    }
    // With replies, two cursor steps make one move of the player, rounded up. For movesAsked 5,
    // cursor 7 gives 4 and goes on, while cursor 9 gives 5 and the problem is solved without a
    // further reply.
    if ((c + 1) / 2 >= settings.movesAsked) {
        return false;
    }
    // The player's move has to be drawn now, because the wait that follows blocks the program and
    // handles no messages.
    board.Redraw();
    board.Invalidate(false);
    // Pumping messages can deliver clicks and buttons while this method is still running. The flag
    // makes JudgeMove and OnCommand ignore those that would move the position or the problem under
    // it.
    replyPending = 1;
    WaitForReply();
    replyPending = 0;
    // False ends the problem here, and OnCorrect then counts it as solved.
    if (!model.CheckAnswer()) {
        return false;
    }
    return model.position.points.CountCandidates() > 0;
}

void GeneralGameDialog::WaitForReply()
{
    // Pumped before the wait, so the repaint requested by ContinueProblem is handled first.
    Util::PumpMessages();
    Util::BusyWait(replyWait);
}

// ---- Buttons -------------------------------------------------------------------------------

bool GeneralGameDialog::OnCommand(int id, int notifyCode)
{
    // While the reply is pending the problem must stay where it is.
    const bool moving = id == kNextId || id == kPreviousId || id == kRetryId || id == kTakeBackId ||
                        id == kFinalId || id == kStopId;
    if (moving && replyPending) {
        // Reported as handled although nothing is done, so the press is dropped and not kept for
        // later.
        return true;
    }
    switch (id) {
        case kNextId:
            OnNextProblem();
            return true;
        case kPreviousId:
            OnPreviousProblem();
            return true;
        case kRetryId:
            OnRetry();
            return true;
        case kTakeBackId:
            OnTakeBack();
            return true;
        case kFinalId:
            OnFinalPosition();
            return true;
        case kStudyBoardId:
            OnStudyBoard();
            return true;
        case kTestId:
            OnTest();
            return true;
        case kStopId:
            OnStop();
            return true;
        case kPastResultsId:
            OnPastResults();
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

void GeneralGameDialog::OnNextProblem()
{
    // The end is checked before current changes, while the problem just left is still the current
    // one.
    CheckEnd();
    // On the last problem the index stays put, and only the display is refreshed.
    if (current < problems.GetCount()) {
        ++current;
        LoadProblem();
    }
    Refresh();
}

void GeneralGameDialog::OnPreviousProblem()
{
    --current;
    LoadProblem();
    Refresh();
}

void GeneralGameDialog::OnRetry()
{
    // Deals afresh with the same settings and resets the index, the end flag and the clock;
    // LoadProblem then clears the answer. The game's files are not read again, so wrong answers
    // gathered so far stay in memory.
    BuildProblemList();
    LoadProblem();
    Refresh();
}

void GeneralGameDialog::OnTakeBack()
{
    // Moves the model only; the problem's marks and counts are not undone.
    model.BackOne();
    Refresh();
}

void GeneralGameDialog::OnFinalPosition()
{
    model.ToEnd();
    Refresh();
}

// The study board starts from the position on the board, with the record's board size and the
// prisoners taken so far.
void GeneralGameDialog::OnStudyBoard()
{
    StudyBoardDialog dialog(this);
    dialog.environment = environment;
    if (context != nullptr) {
        dialog.appConfig = context->appConfig;
        // These are the shared settings, which still carry the game's display changes because they
        // are put back only when the game closes.
        dialog.boardSettings = context->boardSettings;
        dialog.playSettings = context->playSettings;
    }
    dialog.start = StudyBoardDialog::StartFrom(model, CurrentRecord().game.rules.boardSize,
                                               &model.position.captures);
    dialog.DoModal();
}

void GeneralGameDialog::OnTest()
{
    DrawTestBanner();
}

// ---- Clock, help, closing ------------------------------------------------------------------

void GeneralGameDialog::OnTimer(int id)
{
    // After the end the label is no longer written and keeps its last text.
    if (id == kClockTimer && !ended) {
        std::string text;
        if (settings.scoreByCorrectMoves) {
            text = " " + std::to_string(problems.TotalCorrectMoves()) + " ";
        }
        // The division drops the fraction: 83400 gives 83. With 7 correct moves and scoring by
        // moves the text is " 7 83秒 経過" before it is widened.
        text += std::to_string(clock.Elapsed().value / 1000) + "秒 経過";
        timeLabel.SetText(StrUtil::FullWidthOf(text));
    }
    BaseDialog::OnTimer(id);
}

bool GeneralGameDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp("Dlog一般Game", this);
    return true;
}

void GeneralGameDialog::OnOK()
{
    // The two tick boxes are remembered only on this way out; OnCancel leaves the configuration as
    // it was.
    if (context != nullptr && context->appConfig != nullptr) {
        context->appConfig->gameAutoNext = autoNextBox.GetCheck() ? 1 : 0;
        context->appConfig->gameSound = soundBox.GetCheck() ? 1 : 0;
    }
    RestoreDisplaySettings();
    BaseDialog::OnOK();
}

void GeneralGameDialog::OnCancel()
{
    RestoreDisplaySettings();
    BaseDialog::OnCancel();
}

void GeneralGameDialog::OnDestroy()
{
    // Covers a window destroyed without OK or Cancel. After either of them this call finds
    // displayKept_ cleared and does nothing.
    RestoreDisplaySettings();
    BaseDialog::OnDestroy();
}

// The game writes stones shown, the candidate displays, the comment display and the caption
// flag into the shared settings; the user's own choices come back when it closes.
void GeneralGameDialog::KeepDisplaySettings()
{
    // A copy of the whole structure, not of the pointer, since the game goes on writing to the
    // shared object.
    keptDisplay_ = *board.scene.settings;
    displayKept_ = true;
}

void GeneralGameDialog::RestoreDisplaySettings()
{
    // Without this test a call before BindBoard would write unfilled values over the user's
    // settings, and a second call would undo changes made since the first.
    if (!displayKept_) {
        return;
    }
    BoardDisplaySettings& shared = *board.scene.settings;
    // Only these five fields go back, so a change to another shared setting during the game is
    // kept. A further field that the game alters must be added here.
    shared.drawStones = keptDisplay_.drawStones;
    shared.showCandidates = keptDisplay_.showCandidates;
    shared.candidateLabelStyle = keptDisplay_.candidateLabelStyle;
    shared.showExplanations = keptDisplay_.showExplanations;
    shared.showSceneTexts = keptDisplay_.showSceneTexts;
    displayKept_ = false;
}

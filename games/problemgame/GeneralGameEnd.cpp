#include <algorithm>
#include <cstdint>

#include "foundation/files/writing/FolderLock.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/Double.h"
#include "foundation/text/StrUtil.h"
#include "foundation/values/Date.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/results/FolderWaitDialog.h"
#include "games/results/GameFiles.h"
#include "games/results/GameResultDialog.h"
#include "games/results/RankingDialog.h"
#include "platform/windows/MessageBox.h"

// How a general game ends: the end conditions, the score, the total time, the result and
// ranking dialogs and the result files.

int GeneralGameDialog::TotalSeconds(int count, int correct, int penaltySeconds, int elapsed)
{
    const int64_t total = static_cast<int64_t>(count - correct) * penaltySeconds + elapsed;
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void GeneralGameDialog::CheckEnd()
{
    if (ended) {
        return;
    }
    if (current >= problems.GetCount() ||
        (settings.allowedWrong > 0 && problems.CountWrong() >= settings.allowedWrong)) {
        EndGame();
    }
}

void GeneralGameDialog::OnStop()
{
    EndGame();
    Refresh();
}

void GeneralGameDialog::EndGame()
{
    const int n = problems.GetCount();
    const int correct = problems.CountCorrect();
    const int moves = problems.TotalCorrectMoves();
    const int wrong = problems.CountWrong();
    ended = 1;
    elapsedSeconds = clock.Elapsed().value / 1000;
    totalSeconds = TotalSeconds(n, correct, settings.penaltySeconds, elapsedSeconds);
    const bool completed =
        current == n && (settings.allowedWrong <= 0 || wrong < settings.allowedWrong);
    double score = 0.0;
    if (settings.scoreByCorrectCount) {
        score = correct;
    }
    if (settings.scoreByCorrectMoves) {
        score = moves;
    }
    const int time = settings.useTime ? totalSeconds : 0;
    if (!settings.recordRanking) {
        const int rank = ranking.Add(score, time);
        Refresh();
        ShowResult(rank, score, completed, true);
        return;
    }
    // The window shows the game ended while the end waits for its folder.
    Refresh();
    EndWrites writes;
    WriteGameFiles(score, time, writes);
    ShowResult(writes.rank, score, completed, writes.kept || writes.rank == 0);
    TellEndWrites(writes);
    if (writes.kept && writes.rank > 0) {
        ShowRanking(writes.rank);
        SaveRanking();
    }
}

// Every file of the end is written before anything is shown, under one take of the game
// folder's lock: a folder another program keeps busy is waited for once, with a window that
// says so, and told once for every file. The result goes into the ranking file first: its rank
// is the one it took in the list the file holds now, beside the results of other players
// sharing the file, and a name is asked only for a result the file holds. A ranking file that
// could not be read or made as the game opened is tried again. The folder that could not be
// made was told of as the game opened: nothing is tried.
void GeneralGameDialog::WriteGameFiles(double score, int time, EndWrites& writes)
{
    if (ranking.path.empty() || gameFolderMissing_) {
        return;
    }
    const GameFolderWait folder(ranking.path, this);
    ResultRecord result;
    result.playedAt.SetNow();
    result.score = score;
    result.time = time;
    writes.kept = ranking.Keep(result, false) == RankingTable::kSaved;
    writes.rank = ranking.IsReadable() ? ranking.LastRank() : 0;
    WriteLogs(score, time, writes.unwritten);
    std::string reason;
    if (settings.keepWrongAnswers && !wrongAnswerPath.empty() && !SaveWrongAnswers(reason)) {
        writes.unwritten.Add(wrongAnswerPath, reason);
    }
}

void GeneralGameDialog::ShowResult(int rank, double score, bool completed, bool rankShown)
{
    GameResultDialog result(this);
    result.environment = environment;
    result.rank = rank;
    result.unreadAbove = ranking.UnreadAbove(rank);
    // The line ending "問正解" and the accuracy count the problems solved, as the pane does;
    // the distance keeps the score.
    result.correctCount = problems.CountCorrect();
    result.distance = static_cast<int>(score);
    result.problemCount = problems.GetCount();
    result.totalSeconds = totalSeconds;
    result.showRank = settings.recordRanking && ranking.IsReadable() && rankShown;
    result.showAccuracy = settings.showAccuracy;
    result.showCorrectCount = settings.showCorrectCount;
    const std::string& comment =
        completed ? settings.completedComment : settings.notCompletedComment;
    if (!StrUtil::IsBlank(comment)) {
        result.comment = comment;
    }
    result.DoModal();
}

// One message for every file the end could not write: the result not kept with the rank it
// would have taken, the other files, and a ranking file made anew with where its damaged
// version went. A file that could not be read was told of as the game opened, unless it has
// become so since.
void GeneralGameDialog::TellEndWrites(const EndWrites& writes)
{
    const std::string nl = StrUtil::NewLine();
    const bool toldAtOpening =
        !ranking.IsReadable() && !ranking.NotMade() && !rankingReadAtOpening_;
    const bool refused = !writes.kept && (writes.rank > 0 || !ranking.IsReadable());
    std::string text = refused && !toldAtOpening ? ranking.NotKeptText(writes.rank) : "";
    const auto add = [&](const std::string& more) {
        if (!more.empty()) {
            text += (text.empty() ? "" : nl + nl) + more;
        }
    };
    add(ranking.RebuiltText());
    if (!writes.unwritten.IsEmpty()) {
        add(writes.unwritten.Text("次のファイルに書き込めませんでした。"));
    }
    if (!text.empty()) {
        MessageBox::Show(text, settings.title, MessageBoxFlags::Ok | MessageBoxFlags::IconWarning,
                         this);
    }
}

void GeneralGameDialog::WriteLogs(double score, int time, UnwrittenFiles& unwritten)
{
    Date today;
    today.SetToday();
    const auto append = [&unwritten](const std::string& path, const std::string& line) {
        std::string reason;
        if (!GameFiles::AppendLine(path, line, &reason)) {
            unwritten.Add(path, reason);
        }
    };
    if (settings.recordAllResults) {
        append(GameFiles::LogPath(ranking.path, GameFiles::kResultLog),
               today.Format() + "," + Double{score}.ToStringTrimmed() + "," + std::to_string(time));
    }
    if (settings.writeProblemLog) {
        std::string line = today.Format() + "," + std::to_string(totalSeconds) + ",";
        for (int i = 1; i <= problems.GetCount(); ++i) {
            const ProblemState& state = problems.Dealt(i);
            line += std::to_string(state.dataIndex) + "," + (state.correct ? "○" : "×") + ",";
        }
        append(GameFiles::LogPath(ranking.path, GameFiles::kProblemLog), line);
    }
}

// Another game may have written the file since this one read it: its entries are read again
// under the folder's lock, and this game's go in front of them.
bool GeneralGameDialog::SaveWrongAnswers(std::string& reason)
{
    reason.clear();
    const FolderLock lock(wrongAnswerPath);
    if (!lock.IsHeld()) {
        reason = lock.Reason();
        return false;
    }
    WrongAnswerList held;
    if (!held.Load(wrongAnswerPath)) {
        // A file there that cannot be read is never written over.
        reason = GameFiles::WhyNotRead(wrongAnswerPath);
        return false;
    }
    for (const WrongAnswer& entry : newWrongAnswers_) {
        held.AddRecent(entry.recordCode, entry.moves, WrongAnswerList::kLimit);
    }
    int error = 0;
    if (!held.Save(wrongAnswerPath, &error)) {
        reason = WriteFailure::Reason(wrongAnswerPath, error);
        return false;
    }
    wrongAnswers = held;
    newWrongAnswers_.clear();
    return true;
}

void GeneralGameDialog::ShowRanking(int rank)
{
    RankingDialog dialog(this);
    dialog.environment = environment;
    dialog.results = &ranking.list;
    dialog.unreadRows = ranking.UnreadRanks();
    dialog.newRank = rank;
    dialog.showDateTime = 1;
    dialog.showDistance = settings.scoreByCorrectCount || settings.scoreByCorrectMoves;
    dialog.showTime = settings.useTime;
    dialog.showGraph = 0;
    dialog.DoModal();
}

void GeneralGameDialog::SaveRanking()
{
    const GameFolderWait folder(ranking.path, this);
    if (ranking.Save() == RankingTable::kNotWritten) {
        MessageBox::Show(ranking.NameNotKeptText(), settings.title,
                         MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
    }
}

// The list shown is the one the file holds now, with the results of other players sharing it.
void GeneralGameDialog::OnPastResults()
{
    if (!ranking.path.empty() && !gameFolderMissing_) {
        ranking.Load();
    }
    RankingDialog dialog(this);
    dialog.environment = environment;
    dialog.results = &ranking.list;
    dialog.unreadRows = ranking.UnreadRanks();
    dialog.newRank = 0;
    dialog.showDateTime = 1;
    dialog.showDistance = settings.scoreByCorrectCount || settings.scoreByCorrectMoves;
    dialog.showTime = settings.useTime;
    dialog.showGraph = 1;
    dialog.resultLogPath = GameFiles::LogPath(ranking.path, GameFiles::kResultLog);
    dialog.DoModal();
}

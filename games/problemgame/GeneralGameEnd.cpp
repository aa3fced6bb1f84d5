#include <algorithm>
#include <cstdint>

#include "foundation/files/WriteFailure.h"
#include "foundation/text/Double.h"
#include "foundation/text/StrUtil.h"
#include "foundation/values/Date.h"
#include "games/problemgame/GeneralGameDialog.h"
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
    // A ranking file that could not be read gave no list: a place in it would be a place among
    // none, so the result is not ranked and no rank is shown. One that cannot take the result
    // is known before a name is asked for it: the result is not put in the list, which stays
    // the file's, and only the place it would have taken is told.
    const bool rankable = !settings.recordRanking || ranking.IsReadable();
    const bool kept = !settings.recordRanking || ranking.CanKeep();
    int rank = 0;
    if (rankable) {
        rank = kept ? ranking.Add(score, time) : ranking.list.RankOf(score, time, ranking.capacity);
    }
    Refresh();
    ShowResult(rank, score, completed, kept || rank == 0);
    if (!settings.recordRanking) {
        return;
    }
    RecordResult(rank, score, time, kept);
}

void GeneralGameDialog::ShowResult(int rank, double score, bool completed, bool rankShown)
{
    GameResultDialog result(this);
    result.environment = environment;
    result.rank = rank;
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

void GeneralGameDialog::RecordResult(int rank, double score, int time, bool kept)
{
    if (ranking.path.empty()) {
        return;
    }
    Date today;
    today.SetToday();
    if (settings.recordAllResults) {
        const std::string path = GameFiles::LogPath(ranking.path, GameFiles::kResultLog);
        const std::string line =
            today.Format() + "," + Double{score}.ToStringTrimmed() + "," + std::to_string(time);
        int error = 0;
        if (!GameFiles::AppendLine(path, line, &error)) {
            ReportUnwritten(path, WriteFailure::Reason(path, error));
        }
    }
    if (settings.writeProblemLog) {
        const std::string path = GameFiles::LogPath(ranking.path, GameFiles::kProblemLog);
        std::string line = today.Format() + "," + std::to_string(totalSeconds) + ",";
        for (int i = 1; i <= problems.GetCount(); ++i) {
            const ProblemState& state = problems.Dealt(i);
            line += std::to_string(state.dataIndex) + "," + (state.correct ? "○" : "×") + ",";
        }
        int error = 0;
        if (!GameFiles::AppendLine(path, line, &error)) {
            ReportUnwritten(path, WriteFailure::Reason(path, error));
        }
    }
    int error = 0;
    if (settings.keepWrongAnswers && !wrongAnswerPath.empty() &&
        !wrongAnswers.Save(wrongAnswerPath, &error)) {
        ReportUnwritten(wrongAnswerPath, WriteFailure::Reason(wrongAnswerPath, error));
    }
    if (!ranking.IsReadable() || (!kept && rank > 0)) {
        MessageBox::Show(ranking.NotKeptText(rank), settings.title,
                         MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
    } else if (rank > 0) {
        ShowRanking(rank);
        SaveRanking();
    }
}

void GeneralGameDialog::ShowRanking(int rank)
{
    RankingDialog dialog(this);
    dialog.environment = environment;
    dialog.results = &ranking.list;
    dialog.newRank = rank;
    dialog.showDateTime = 1;
    dialog.showDistance = settings.scoreByCorrectCount || settings.scoreByCorrectMoves;
    dialog.showTime = settings.useTime;
    dialog.showGraph = 0;
    dialog.DoModal();
}

void GeneralGameDialog::SaveRanking()
{
    if (ranking.Save() == RankingTable::kNotWritten) {
        ReportUnwritten(ranking.path, ranking.FailureReason());
    }
}

void GeneralGameDialog::ReportUnwritten(const std::string& path, const std::string& reason)
{
    MessageBox::Show("ファイル " + path + " に書き込めませんでした。" + reason, settings.title,
                     MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
}

void GeneralGameDialog::OnPastResults()
{
    RankingDialog dialog(this);
    dialog.environment = environment;
    dialog.results = &ranking.list;
    dialog.newRank = 0;
    dialog.showDateTime = 1;
    dialog.showDistance = settings.scoreByCorrectCount || settings.scoreByCorrectMoves;
    dialog.showTime = settings.useTime;
    dialog.showGraph = 1;
    dialog.resultLogPath = GameFiles::LogPath(ranking.path, GameFiles::kResultLog);
    dialog.DoModal();
}

#include "games/results/RankingTable.h"

#include "games/results/ResultFile.h"
#include "platform/text/TextCodec.h"

int RankingTable::Add(double score, int time)
{
    const int rank = list.RankOf(score, time, capacity);
    if (rank <= 0) {
        return 0;
    }
    ResultRecord record;
    record.playedAt.SetNow();
    record.score = score;
    record.time = time;
    list.InsertAt(rank, record);
    list.CutTo(capacity);
    return rank;
}

ResultRecord& RankingTable::Insert(int rank, const ResultRecord& record)
{
    if (rank < 1) {
        return list[0];
    }
    while (list.GetCount() < rank - 1) {
        list.Add(ResultRecord());
    }
    list.InsertAt(rank, record);
    list.CutTo(capacity);
    return list[rank];
}

bool RankingTable::Load()
{
    ResultFile file(path, capacity);
    readable_ = file.LoadList(list);
    return readable_;
}

int RankingTable::Save()
{
    if (!readable_) {
        return kUnreadable;
    }
    ResultFile file(path, capacity);
    const bool saved = file.SaveList(list);
    if (!saved) {
        failureReason_ = file.failureReason;
    }
    // A write that failed half-way, or a file another player's game changed meanwhile, leaves
    // the file with another list than this one.
    Load();
    return saved ? kSaved : kNotWritten;
}

bool RankingTable::CanKeep()
{
    if (!readable_) {
        return false;
    }
    const ResultFile file(path, capacity);
    failureReason_ = file.Refusal();
    return failureReason_.empty();
}

std::string RankingTable::NotKeptText(int rank) const
{
    const std::string shown = TextCodec::DisplayPath(path);
    if (!readable_) {
        return "成績ファイル " + shown + " を読み込めなかったため、成績を書き込みませんでした。";
    }
    if (rank > 0) {
        return "総合 " + std::to_string(rank) + "位に入る成績でしたが、成績ファイル " + shown +
               " に書き込めないため、成績を書き込みませんでした。" + failureReason_;
    }
    return "成績ファイル " + shown + " に書き込めませんでした。" + failureReason_;
}

bool RankingTable::Append(const ResultRecord& record)
{
    if (!readable_) {
        return false;
    }
    ResultFile file(path, capacity);
    if (file.AppendResult(record)) {
        return true;
    }
    failureReason_ = file.failureReason;
    return false;
}

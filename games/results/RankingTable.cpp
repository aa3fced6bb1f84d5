#include "games/results/RankingTable.h"

#include "games/results/ResultFile.h"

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
    if (file.SaveList(list)) {
        return kSaved;
    }
    failureReason_ = file.failureReason;
    return kNotWritten;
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

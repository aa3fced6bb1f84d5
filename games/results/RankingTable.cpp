#include "games/results/RankingTable.h"

#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/text/StrUtil.h"
#include "games/results/ResultFile.h"

namespace {

// The same result, whatever name was typed for it.
bool SameResult(const ResultRecord& a, const ResultRecord& b)
{
    return a.dataNumber == b.dataNumber && a.playedAt == b.playedAt && a.score == b.score &&
           a.time == b.time && a.players == b.players;
}

// The result as the file gives it back: its score to the six decimals the file keeps.
ResultRecord AsWritten(const ResultRecord& result)
{
    ResultRecord written;
    written.FromText(result.ToText());
    return written;
}

// What a list changed against the file's list it started from: the results added to it, and
// the entries of the file's list that took another name.
struct ListChanges {
    std::vector<ResultRecord> added;
    std::vector<std::pair<ResultRecord, std::string>> named;
};

// Each entry of the list is paired with an entry of the file's list that it equals, else with
// one of the same result (a name typed for it); the entries left over were added. An empty
// entry (the padding of a short list) is none: it would end the list in the file.
ListChanges ChangesOf(const ResultList& base, const ResultList& list)
{
    ListChanges changes;
    std::vector<bool> paired(static_cast<size_t>(base.GetCount()) + 1, false);
    std::vector<bool> found(static_cast<size_t>(list.GetCount()) + 1, false);
    const auto pairUp = [&](bool sameName) {
        for (int i = 1; i <= list.GetCount(); ++i) {
            for (int j = 1; j <= base.GetCount() && !found[static_cast<size_t>(i)]; ++j) {
                if (paired[static_cast<size_t>(j)] ||
                    !(sameName ? base[j] == list[i] : SameResult(base[j], list[i]))) {
                    continue;
                }
                paired[static_cast<size_t>(j)] = found[static_cast<size_t>(i)] = true;
                if (!sameName) {
                    changes.named.emplace_back(base[j], list[i].comment);
                }
            }
        }
    };
    pairUp(true);
    pairUp(false);
    for (int i = 1; i <= list.GetCount(); ++i) {
        if (!found[static_cast<size_t>(i)] && !list[i].ToText().empty()) {
            changes.added.push_back(AsWritten(list[i]));
        }
    }
    return changes;
}

// Brings the changes into the list the file holds now: a name goes to the entry it was typed
// for, where that entry still stands as it was; a result goes to its place. `lastRank` gets the
// place of the last result added (0 when it does not enter). True when the list changed.
bool ApplyChanges(const ListChanges& changes, ResultList& held, int capacity, int& lastRank)
{
    bool changed = false;
    std::vector<bool> claimed(static_cast<size_t>(held.GetCount()) + 1, false);
    for (const auto& [entry, name] : changes.named) {
        for (int k = 1; k <= held.GetCount(); ++k) {
            if (!claimed[static_cast<size_t>(k)] && held[k] == entry) {
                claimed[static_cast<size_t>(k)] = true;
                held[k].comment = name;
                changed = true;
                break;
            }
        }
    }
    lastRank = 0;
    for (const ResultRecord& result : changes.added) {
        lastRank = held.RankOf(result.score, result.time, capacity);
        if (lastRank > 0) {
            held.InsertAt(lastRank, result);
            held.CutTo(capacity);
            changed = true;
        }
    }
    return changed;
}

// Ranks as a person reads them: "3位、5〜7位".
std::string RanksText(const std::vector<int>& ranks)
{
    std::string text;
    for (size_t i = 0; i < ranks.size();) {
        size_t last = i;
        while (last + 1 < ranks.size() && ranks[last + 1] == ranks[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : "、") + StrUtil::FromInt(ranks[i]);
        if (last > i) {
            text += "〜" + StrUtil::FromInt(ranks[last]);
        }
        text += "位";
        i = last + 1;
    }
    return text;
}

// The heading and its reason, then the file on a line of its own.
std::string FileText(const std::string& heading, const std::string& path, const std::string& reason)
{
    UnwrittenFiles file;
    file.Add(path, reason);
    return file.Text(heading);
}

}  // namespace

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

void RankingTable::Take(const ResultFile& file)
{
    unreadRows_ = file.unreadRows;
    unreadReason_ = file.unreadReason;
}

bool RankingTable::Load()
{
    ResultFile file(path, capacity);
    readable_ = file.LoadList(list);
    loadFailure_ = file.loadFailure;
    notMade_ = file.notMade;
    Take(file);
    base_ = list;
    return readable_;
}

int RankingTable::Save()
{
    return Write(nullptr, nullptr);
}

int RankingTable::Keep(const ResultRecord& result, bool appendPlayed)
{
    return Write(&result, appendPlayed ? &result : nullptr);
}

bool RankingTable::Append(const ResultRecord& record)
{
    return Write(nullptr, &record) == kSaved;
}

// The result (when given) is brought in after the table's own changes, so that the last place
// given is its own. A write that failed before the file was read leaves the list as it was
// loaded, read again: the file may have changed, or be unreadable now.
int RankingTable::Write(const ResultRecord* result, const ResultRecord* appended)
{
    failureReason_.clear();
    if (result != nullptr) {
        lastRank_ = 0;
    }
    if (!readable_) {
        return kUnreadable;
    }
    ListChanges changes = ChangesOf(base_, list);
    if (result != nullptr) {
        changes.added.push_back(AsWritten(*result));
        lastRank_ = list.RankOf(result->score, result->time, capacity);
    }
    int rank = 0;
    ResultList held = list;
    ResultFile file(path, capacity);
    const bool written = file.Change(
        [&](ResultList& fileList) { return ApplyChanges(changes, fileList, capacity, rank); },
        appended, held);
    if (result != nullptr && file.listRead) {
        lastRank_ = rank;
    }
    if (!written) {
        failureReason_ = file.failureReason;
    }
    if (!file.listRead) {
        Load();
        return written ? kSaved : kNotWritten;
    }
    list = held;
    base_ = held;
    Take(file);
    return written ? kSaved : kNotWritten;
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
    if (!readable_) {
        return FileText("次の成績ファイルを読み込めなかったため、成績を書き込みませんでした。",
                        path, loadFailure_);
    }
    if (rank > 0) {
        return FileText("総合 " + std::to_string(rank) +
                            "位に入る成績でしたが、次の成績ファイルに書き込めないため、"
                            "成績を書き込みませんでした。",
                        path, failureReason_);
    }
    return FileText("次の成績ファイルに書き込めませんでした。", path, failureReason_);
}

std::string RankingTable::NameNotKeptText() const
{
    return FileText("入力した名前を次の成績ファイルに書き込めませんでした。", path,
                    failureReason_) +
           StrUtil::NewLine() + StrUtil::NewLine() + "成績は名前なしで記録されています。";
}

std::string RankingTable::OpeningText(bool appends)
{
    const std::string nl = StrUtil::NewLine();
    if (!readable_ && notMade_) {
        return FileText("次の成績ファイルを作れません。", path, loadFailure_) + nl + nl +
               "このゲームの成績は記録されません。";
    }
    if (!readable_) {
        return FileText("次の成績ファイルを読み込めません。", path, loadFailure_) + nl + nl +
               "このファイルに成績は書き込みません。ファイルを削除するか名前を変えると、"
               "次にゲームを開くときに新しい成績ファイルが作られます。";
    }
    std::string text;
    if (!unreadRows_.empty()) {
        text = FileText("次の成績ファイルの順位表で、" + RanksText(unreadRows_) +
                            "の成績が壊れていて読めません。",
                        path, unreadReason_) +
               nl + nl + "読めた " + StrUtil::FromInt(list.GetCount()) +
               " 件の成績を表示します。読めなかった成績はファイルにそのまま残します。";
    }
    // A file that may only be read is told of with the rank of the result it does not keep.
    if ((unreadRows_.empty() && !appends) || !ResultFile(path, capacity).Refusal().empty()) {
        return text;
    }
    const std::string refusal = TrialRefusal(appends);
    if (refusal.empty()) {
        return text;
    }
    if (text.empty()) {
        return FileText("次の成績ファイルに成績を書き込めません。", path, refusal);
    }
    return text + nl + "このままではこのファイルに成績を書き込めません。" + refusal;
}

// The change a best result would make, tried on a working copy that is then thrown away: what
// the file holds beyond the list this table read (a damaged record after it, an index that cannot
// grow) shows only to a write.
std::string RankingTable::TrialRefusal(bool appends) const
{
    ResultRecord best;
    best.score = 1e9;
    ResultFile trial(path, capacity);
    ResultList held;
    const auto enter = [&best](ResultList& fileList) {
        fileList.InsertAt(1, best);
        return true;
    };
    if (trial.Change(enter, appends ? &best : nullptr, held, true)) {
        return std::string();
    }
    return trial.failureReason.empty() ? std::string("書き込みに失敗しました。")
                                       : trial.failureReason;
}

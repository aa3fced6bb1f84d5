#include "games/results/RankingTable.h"

#include <algorithm>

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
// the entries of the file's list that took another name. A named entry is known by its result
// and by how many entries of the same result stand before it in the file's list: of two results
// equal in every field, written by two players, each name goes to its own writer's entry (a
// result equal to others goes after them, and entries leave the list only from its end).
struct ListChanges {
    struct Named {
        ResultRecord entry;
        int ordinal = 1;
        std::string name;
    };
    std::vector<ResultRecord> added;
    std::vector<Named> named;
};

// How many entries of the list up to `k` are the same result as entry k.
int OrdinalOf(const ResultList& list, int k)
{
    int ordinal = 0;
    for (int i = 1; i <= k; ++i) {
        ordinal += SameResult(list[i], list[k]) ? 1 : 0;
    }
    return ordinal;
}

// Each entry of the list is paired with an entry of the file's list that it equals, else with
// one of the same result (a name typed for it), the entry at the same place first; the entries
// left over were added. An empty entry (the padding of a short list) is none: it would end the
// list in the file.
ListChanges ChangesOf(const ResultList& base, const ResultList& list)
{
    ListChanges changes;
    std::vector<bool> paired(static_cast<size_t>(base.GetCount()) + 1, false);
    std::vector<bool> found(static_cast<size_t>(list.GetCount()) + 1, false);
    const auto pair = [&](int i, int j, bool sameName) {
        if (found[static_cast<size_t>(i)] || paired[static_cast<size_t>(j)] ||
            !(sameName ? base[j] == list[i] : SameResult(base[j], list[i]))) {
            return;
        }
        paired[static_cast<size_t>(j)] = found[static_cast<size_t>(i)] = true;
        if (!sameName) {
            changes.named.push_back({base[j], OrdinalOf(base, j), list[i].comment});
        }
    };
    for (const bool sameName : {true, false}) {
        for (int i = 1; i <= list.GetCount(); ++i) {
            if (i <= base.GetCount()) {
                pair(i, i, sameName);
            }
            for (int j = 1; j <= base.GetCount(); ++j) {
                pair(i, j, sameName);
            }
        }
    }
    for (int i = 1; i <= list.GetCount(); ++i) {
        if (!found[static_cast<size_t>(i)] && !list[i].ToText().empty()) {
            changes.added.push_back(AsWritten(list[i]));
        }
    }
    return changes;
}

// The entry of the list that is the ordinal-th of the same result as `entry`; 0 when none.
int FindNth(const ResultList& list, const ResultRecord& entry, int ordinal)
{
    for (int k = 1; k <= list.GetCount(); ++k) {
        if (SameResult(list[k], entry) && --ordinal == 0) {
            return k;
        }
    }
    return 0;
}

// Brings the changes into the list the file holds now, within the room it has: a name goes to
// the entry it was typed for, where that entry still stands as it was; a result goes to its
// place. `lastRank` gets the entry the last result added took (0 when it does not enter). True
// when the list changed.
bool ApplyChanges(const ListChanges& changes, ResultList& held, int room, int& lastRank)
{
    bool changed = false;
    for (const ListChanges::Named& named : changes.named) {
        const int k = FindNth(held, named.entry, named.ordinal);
        if (k > 0 && held[k] == named.entry) {
            held[k].comment = named.name;
            changed = true;
        }
    }
    lastRank = 0;
    for (const ResultRecord& result : changes.added) {
        lastRank = held.RankOf(result.score, result.time, room);
        if (lastRank > 0) {
            held.InsertAt(lastRank, result);
            held.CutTo(room);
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

int RankingTable::Room() const
{
    return std::min(capacity, ResultFile::kListRecords - static_cast<int>(unreadRows_.size()));
}

int RankingTable::PlaceOf(int entry) const
{
    return ResultFile::PlaceOf(entry, unreadRows_);
}

// A table whose file could not be read or made is tried again: the file may have been made
// since, or the folder may take it now. The result (when given) is brought in after the table's
// own changes, so that the last place given is its own. A write that failed before the file was
// read leaves the list as it was loaded, read again: the file may have changed, or be
// unreadable now.
int RankingTable::Write(const ResultRecord* result, const ResultRecord* appended)
{
    failureReason_.clear();
    setAside_.clear();
    rebuiltBecause_.clear();
    if (result != nullptr) {
        lastRank_ = 0;
    }
    if (!readable_ && !Load()) {
        failureReason_ = loadFailure_;
        return notMade_ ? kNotWritten : kUnreadable;
    }
    ListChanges changes = ChangesOf(base_, list);
    if (result != nullptr) {
        changes.added.push_back(AsWritten(*result));
        lastRank_ = PlaceOf(list.RankOf(result->score, result->time, Room()));
    }
    int rank = 0;
    ResultList held = list;
    ResultFile file(path, capacity);
    const bool written = file.Change(
        [&](ResultList& fileList, int room) {
            return ApplyChanges(changes, fileList, std::min(capacity, room), rank);
        },
        appended, held);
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
    if (result != nullptr) {
        lastRank_ = PlaceOf(rank);
    }
    setAside_ = file.setAside;
    rebuiltBecause_ = file.rebuiltBecause;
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
    if (!readable_ && notMade_) {
        return FileText("次の成績ファイルを作れないため、成績を書き込みませんでした。", path,
                        loadFailure_);
    }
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

std::string RankingTable::RebuiltText() const
{
    if (setAside_.empty()) {
        return std::string();
    }
    const std::string nl = StrUtil::NewLine();
    return FileText("次の成績ファイルが壊れていて、そのままでは成績を書き込めませんでした。", path,
                    rebuiltBecause_) +
           nl + nl +
           FileText("元のファイルを次の名前で残し、読めた成績でファイルを作り直しました。",
                    setAside_, "");
}

std::string RankingTable::UnreadAbove(int place) const
{
    std::vector<int> above;
    for (int row : unreadRows_) {
        if (row < place) {
            above.push_back(row);
        }
    }
    return RanksText(above);
}

std::string RankingTable::UnreadRowsText() const
{
    if (unreadRows_.empty()) {
        return std::string();
    }
    const std::string nl = StrUtil::NewLine();
    return FileText("次の成績ファイルの順位表で、" + RanksText(unreadRows_) +
                        "の成績が壊れていて読めません。",
                    path, unreadReason_) +
           nl + nl + "読めた " + StrUtil::FromInt(list.GetCount()) +
           " 件の成績を表示します。読めなかった成績はファイルにそのまま残し、順位にはその行も"
           "数えます。";
}

std::string RankingTable::OpeningText(bool appends)
{
    const std::string nl = StrUtil::NewLine();
    if (!readable_ && notMade_) {
        return FileText("次の成績ファイルを作れません。", path, loadFailure_) + nl + nl +
               "成績を書き込むときに、もう一度作ってみます。";
    }
    if (!readable_) {
        return FileText("次の成績ファイルを読み込めません。", path, loadFailure_) + nl + nl +
               "このファイルに成績は書き込みません。ファイルを削除するか名前を変えると、"
               "次にゲームを開くときに新しい成績ファイルが作られます。";
    }
    std::string text = UnreadRowsText();
    // A file that may only be read is told of with the rank of the result it does not keep.
    if ((unreadRows_.empty() && !appends) || !ResultFile(path, capacity).Refusal().empty()) {
        return text;
    }
    bool rebuilds = false;
    const std::string refusal = TrialRefusal(appends, rebuilds);
    if (refusal.empty()) {
        return text;
    }
    const std::string then =
        rebuilds ? "成績を書き込むときに、元のファイルを別の名前で残し、読める成績でファイルを"
                   "作り直します。"
                 : "";
    if (text.empty()) {
        text =
            FileText(rebuilds ? "次の成績ファイルが壊れていて、このままでは成績を書き込めません。"
                              : "次の成績ファイルに成績を書き込めません。",
                     path, refusal);
        return rebuilds ? text + nl + nl + then : text;
    }
    return text + nl + "このままではこのファイルに成績を書き込めません。" + refusal +
           (rebuilds ? nl + then : "");
}

// The change a best result would make, tried on a working copy that is then thrown away: what
// the file holds beyond the list this table read (a damaged record after it, an index that cannot
// grow) shows only to a write. A lock another writer holds now tells nothing: no refusal.
std::string RankingTable::TrialRefusal(bool appends, bool& rebuilds) const
{
    ResultRecord best;
    best.score = 1e9;
    ResultFile trial(path, capacity);
    ResultList held;
    const auto enter = [&best](ResultList& fileList, int) {
        fileList.InsertAt(1, best);
        return true;
    };
    rebuilds = false;
    if (trial.Change(enter, appends ? &best : nullptr, held, true) || trial.lockError != 0) {
        return std::string();
    }
    rebuilds = trial.wouldRebuild;
    return trial.failureReason.empty() ? std::string("書き込みに失敗しました。")
                                       : trial.failureReason;
}

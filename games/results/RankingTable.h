#pragma once

#include <string>
#include <vector>

#include "games/results/ResultList.h"

class ResultFile;

// A game's top list and the ranking file it lives in.
//
// The file may be shared: other players' games write it too. Every write reads the file again
// under its folder's lock and brings into the list it holds then what this table added or named
// since it last read or wrote the file (ResultFile::Change): results take their places in that
// list, not in the one loaded when the game opened. Afterwards the table's list is the file's,
// so that the ranks it gives and the list it shows are the file's own.
class RankingTable {
public:
    static constexpr int kCapacity = 50;

    // What `Save`, `Keep` and `Append` did.
    static constexpr int kSaved = 0;
    static constexpr int kNotWritten = 1;
    // The file could not be read when it was loaded, so it is never overwritten.
    static constexpr int kUnreadable = 2;

    std::string path;
    int capacity = kCapacity;
    ResultList list;

    // Places a general-game result stamped now in the list (not in the file) and returns its
    // rank in the list; 0 when it does not enter (nothing changes then).
    int Add(double score, int time);
    // Puts a record-game result at the rank in the list (padding a short list with empty
    // results) and returns the entry; a rank below 1 inserts nothing and returns the list's
    // default entry.
    ResultRecord& Insert(int rank, const ResultRecord& record);
    // The top list from the file (made when missing); false when the file cannot be read or
    // made. A table whose file could not be read or made tries again at its next write.
    bool Load();
    // Writes into the list the file holds now what this table changed since it last read or
    // wrote the file: each result added to the list goes to its place there, each name typed
    // for an entry goes to that entry. Afterwards the list is the file's whatever the write
    // did: a result the file did not take is in no list shown.
    int Save();
    // One result, ranked against the list the file holds now and entered there when it ranks,
    // and with `appendPlayed` also added after the file's last record, in one write: both or
    // neither (with what Save would write). LastRank tells the place it took.
    int Keep(const ResultRecord& result, bool appendPlayed);
    // Adds the result after the file's last record (with what Save would write); false when
    // not written.
    bool Append(const ResultRecord& record);
    // The place in the file's list that the result of the last Keep took (0: it did not
    // enter): its row, the rows that cannot be read above it counted (UnreadRanks); where the
    // file did not take it, the place it would have taken in the list last read.
    int LastRank() const { return lastRank_; }
    // The room of the list: the capacity, less the rows of the file that cannot be read.
    int Room() const;
    // The place in the file (its row) of the list's entry; 0 for 0.
    int PlaceOf(int entry) const;
    // Whether the file could be read at the last `Load` (also before any).
    bool IsReadable() const { return readable_; }
    // Whether the file was missing at the last `Load` and could not be made.
    bool NotMade() const { return notMade_; }
    // Whether the file, its folder and its disk, as they are now, let the file take a result.
    // False, with the reason in FailureReason, when the file may only be read, the folder
    // takes no working copy or the disk is read-only or full; false without one when the file
    // could not be read.
    bool CanKeep();
    // The message that a result was not kept: the file could not be read, or the file cannot
    // take a change (FailureReason says why), with the rank the result would have taken when
    // above 0. The path on a line of its own, as a person reads it.
    std::string NotKeptText(int rank) const;
    // The message that the name typed for a result the file holds was not written to it
    // (FailureReason says why): the result stays there without it.
    std::string NameNotKeptText() const;
    // After a write that had to make the file anew (it was damaged so that it took no change):
    // the copy of the old file set aside beside it; empty otherwise.
    const std::string& SetAsidePath() const { return setAside_; }
    // The message that the file was made anew and where its old version was set aside; empty
    // when the last write did not make it anew.
    std::string RebuiltText() const;
    // The places above `place` whose rows cannot be read, as a person reads them ("3位、10〜12位");
    // empty for none.
    std::string UnreadAbove(int place) const;
    // What a game says of its file as it opens, after Load, once: that the file could not be
    // read (and what the user can do) or made, or which ranks of its list could not be read
    // and how many results were kept; and, for a damaged file or with `appends` (the record
    // game, whose every result goes after the last record), when a trial write shows that the
    // file will not take a result, why (and that a write will make it anew, where it will).
    // Empty when there is nothing to tell; a file that may only be read is told of when a
    // result is not kept, with its rank.
    std::string OpeningText(bool appends);
    // Why the last `Save`, `Keep` or `Append` that failed did not write the file, or why
    // `CanKeep` found that the file cannot take a result (WriteFailure's words); empty when none
    // failed.
    const std::string& FailureReason() const { return failureReason_; }
    // The ranks of the file's list whose entries could not be read at the last Load or write;
    // they stay in the file as they are.
    const std::vector<int>& UnreadRanks() const { return unreadRows_; }

private:
    int Write(const ResultRecord* result, const ResultRecord* appended);
    // Why a trial write of a result (with `appends`, also after the last record) fails, and
    // whether a write would make the file anew; empty when the file would take it, or when
    // another writer holds the folder now.
    std::string TrialRefusal(bool appends, bool& rebuilds) const;
    void Take(const ResultFile& file);
    // Which ranks could not be read and how many results were, for the opening's message.
    std::string UnreadRowsText() const;

    bool readable_ = true;
    bool notMade_ = false;
    std::string loadFailure_;
    std::string failureReason_;
    std::string setAside_;
    std::string rebuiltBecause_;
    std::vector<int> unreadRows_;
    std::string unreadReason_;
    // The file's list as this table last read or wrote it: what the list holds beyond it is
    // what the table changed.
    ResultList base_;
    int lastRank_ = 0;
};

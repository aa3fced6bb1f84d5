#pragma once

#include <string>

#include "games/results/ResultList.h"

// A game's top list and the ranking file it lives in.
class RankingTable {
public:
    static constexpr int kCapacity = 50;

    // What `Save` did.
    static constexpr int kSaved = 0;
    static constexpr int kNotWritten = 1;
    // The file could not be read when it was loaded, so it is never overwritten.
    static constexpr int kUnreadable = 2;

    std::string path;
    int capacity = kCapacity;
    ResultList list;

    // Places a general-game result stamped now and returns its rank; 0 when it does not enter
    // (nothing changes then).
    int Add(double score, int time);
    // Puts a record-game result at the rank (padding a short list with empty results) and
    // returns the entry; a rank below 1 inserts nothing and returns the list's default entry.
    ResultRecord& Insert(int rank, const ResultRecord& record);
    // The top list from the file (made when missing); false when the file cannot be read.
    bool Load();
    // Writes the list to the file, then reads it back whatever the write did: from then on the
    // list is the one the file holds (a result the file did not take is not in it), so that no
    // list shown afterwards holds a result the file does not.
    int Save();
    // Adds the result after the file's last record; false when not written.
    bool Append(const ResultRecord& record);
    // Whether the file could be read at the last `Load` (also before any).
    bool IsReadable() const { return readable_; }
    // Whether the file, its folder and its disk, as they are now, let the file take a result:
    // asked before a name is asked for one. False, with the reason in FailureReason, when the
    // file may only be read, the folder takes no working copy or the disk is read-only or
    // full; false without one when the file could not be read.
    bool CanKeep();
    // The message that a result was not kept: the file could not be read, or the file cannot
    // take a change (FailureReason says why), with the rank the result would have taken when
    // above 0. The path as a person reads it.
    std::string NotKeptText(int rank) const;
    // Why the last `Save` or `Append` that failed did not write the file, or why `CanKeep`
    // found that the file cannot take a result (WriteFailure's words); empty when none failed.
    const std::string& FailureReason() const { return failureReason_; }

private:
    bool readable_ = true;
    std::string failureReason_;
};

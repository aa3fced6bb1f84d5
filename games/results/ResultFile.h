#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/results/ResultList.h"

class Kd6File;

// One ranking file (".kg5"): a fixed-width record container whose records 1-20 stay empty,
// 21-70 hold the top list in rank order (the first empty record ends it) and 71 on hold the
// record game's every finished result.
//
// Players of one collection may share its ranking file (through a group, from two copies of the
// program): a change is made under the lock of the file's folder (FolderLock) on the file as it
// is then, read again, never on the list read when the game opened. It is made on a copy of the
// whole file in the same folder, with a name of its own, which then replaces the file in one
// step once it is on the disk: a failure leaves the old file as it was. A file made read-only,
// or one on a disk that takes no writes, is never changed; it is still read.
//
// A row of the top list that cannot be read (its record damaged) is named, the others read as
// before, and a change leaves its bytes as they are: the list's entries take the other rows, in
// rank order.
class ResultFile {
public:
    static constexpr int kReservedRecords = 20;
    static constexpr int kListRecords = 50;

    std::string path;
    int capacity = kListRecords;
    // After a change that failed: why, in WriteFailure's words (or the container's).
    std::string failureReason;
    // After a LoadList that failed: why the file could not be read, one sentence; and whether
    // the file was missing and could not be made.
    std::string loadFailure;
    bool notMade = false;
    // After LoadList or a change that read the file: the rows of the top list (1-50, the rank
    // each stands at) whose records could not be read, and why the first of them could not.
    std::vector<int> unreadRows;
    std::string unreadReason;

    // The capacity handed in is replaced by 50, the room of the file's list.
    ResultFile(std::string path, int capacity);

    // A missing file is created with 70 empty records (under the folder's lock); false when it
    // is missing and cannot be.
    bool EnsureExists();
    // Empties the list, then reads it from the file (created when missing): the entries of the
    // rows that read, up to the first empty row. False, with the list empty and the reason in
    // loadFailure, when no file is there and none can be made, or when the file cannot be read
    // as a ranking file.
    bool LoadList(ResultList& list);
    // Writes the entries as the top list, in place of the one the file holds; the other
    // records stay. False when not written.
    bool SaveList(const ResultList& list);
    // Adds the result as a record after the last one. False when not written.
    bool AppendResult(const ResultRecord& record);
    // Why a change would be refused now, judged from the file, its folder and its disk
    // (WriteFailure's words); empty when nothing stands in the way.
    std::string Refusal() const;

    // Gets the top list the file holds and changes it; true when it changed it.
    using Merge = std::function<bool(ResultList& list)>;
    // One change of the file as it is now: under the folder's lock the file is read again, the
    // merge changes its top list (entries past the capacity drop out), `appended` (when given)
    // goes after its last record, and the new version replaces the file. `list` is then the
    // top list the file holds: the merged one when written, the one read when not; it stays
    // as it was when the file could not be read (`listRead` false). A trial makes the change
    // and throws it away, leaving the file as it was: whether the file would take it. False,
    // with the reason in failureReason, when not written.
    bool Change(const Merge& merge, const ResultRecord* appended, ResultList& list,
                bool trial = false);
    // Whether the last Change read the file's list.
    bool listRead = false;

private:
    // What a change made of the working copy.
    struct Edit {
        ResultList merged;
        bool changed = false;
        std::string refusal;  // the container's own words, or the room's
        int error = 0;        // the system's error number of a write that failed
    };

    bool EditCopy(const std::string& copy, const Merge& merge, const ResultRecord* appended,
                  ResultList& list, Edit& edit);
    bool MakeUnderLock(int& error);
    void ReadRows(Kd6File& file, ResultList& list, std::vector<std::string>& texts);
    bool WriteRows(Kd6File& file, const ResultList& list, const std::vector<std::string>& texts);
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/results/ResultList.h"

class FolderLock;
class Kd6File;

// One ranking file (".kg5"): a fixed-width record container whose records 1-20 stay empty,
// 21-70 hold the top list in rank order (the first empty record ends it) and 71 on hold the
// record game's every finished result.
//
// Players of one collection may share its ranking file (through a group, from two copies of the
// program, over a network folder): a change is made under the lock of the file's folder
// (FolderLock) on the file as it is then, read again, never on the list read when the game
// opened. It is made on a copy of the whole file in the same folder, with a name of its own,
// which then replaces the file in one step once it is on the disk: a failure leaves the old file
// as it was. A file made read-only, or one on a disk that takes no writes, is never changed; it
// is still read.
//
// A row of the top list that cannot be read (its record damaged) is named, the others read as
// before, and a change leaves its bytes as they are: the list's entries take the other rows, in
// rank order, and the list has the room of those rows. A row that was written empty and no
// longer reads is an empty row, not a damaged result. Damage that makes the container refuse a
// change (a file cut short, an index that names another record's line) never refuses results
// for good: the change sets the old file aside whole, in a copy beside it that it names
// (SetAsideName), and makes the file anew from what could be read, with the change in it.
class ResultFile {
public:
    static constexpr int kReservedRecords = 20;
    static constexpr int kListRecords = 50;

    std::string path;
    int capacity = kListRecords;
    // After a change that failed: why, in WriteFailure's words (or the container's, or the
    // folder lock's).
    std::string failureReason;
    // After a LoadList that failed: why the file could not be read, one sentence; and whether
    // the file was missing and could not be made.
    std::string loadFailure;
    bool notMade = false;
    // After LoadList or a change that read the file: the rows of the top list (1-50, the place
    // each stands at) whose records could not be read, and why the first of them could not.
    std::vector<int> unreadRows;
    std::string unreadReason;
    // Whether the last Change read the file's list.
    bool listRead = false;
    // After a Change that made the file anew: the copy of the old file beside it, and why the
    // old file took no change (the container's words). After a trial: whether a change would.
    std::string setAside;
    std::string rebuiltBecause;
    bool wouldRebuild = false;
    // After a Change the folder's lock refused: its error number (EWOULDBLOCK: another writer
    // held it for the whole wait).
    int lockError = 0;

    // The capacity handed in is replaced by 50, the room of the file's list.
    ResultFile(std::string path, int capacity);

    // A missing file is created with 70 empty records (under the folder's lock, waited for at
    // most `waitMilliseconds`, or the lock's own bound when negative); false when it is missing
    // and is not made, with the system's error number (or the lock's) in `error` and why in
    // `why` (the lock's words, or WriteFailure's) when given.
    bool EnsureExists(int waitMilliseconds = -1, int* error = nullptr, std::string* why = nullptr);
    // Empties the list, then reads it from the file (created when missing): the entries of the
    // rows that read, up to the first empty row. A missing file that another writer is writing
    // beside reads as an empty list; the next change makes it. False, with the list empty and
    // the reason in loadFailure, when no file is there and none can be made, or when the file
    // cannot be read as a ranking file.
    bool LoadList(ResultList& list);
    // Writes the entries as the top list, in place of the one the file holds; the other
    // records stay. False when not written.
    bool SaveList(const ResultList& list);
    // Adds the result as a record after the last one. False when not written.
    bool AppendResult(const ResultRecord& record);
    // Why a change would be refused now, judged from the file, its folder and its disk
    // (WriteFailure's words); empty when nothing stands in the way.
    std::string Refusal() const;

    // Gets the top list the file holds and the room it has (50 less the rows that cannot be
    // read), and changes it; true when it changed it.
    using Merge = std::function<bool(ResultList& list, int room)>;
    // One change of the file as it is now: under the folder's lock the file is read again, the
    // merge changes its top list (entries past its room drop out), `appended` (when given) goes
    // after its last record, and the new version replaces the file. `list` is then the top list
    // the file holds: the merged one when written, the one read when not; it stays as it was
    // when the file could not be read (`listRead` false). A trial makes the change and throws
    // it away, leaving the file as it was: whether the file would take it (it waits for no
    // lock, and makes nothing anew). False, with the reason in failureReason, when not written.
    bool Change(const Merge& merge, const ResultRecord* appended, ResultList& list,
                bool trial = false);

    // The place in the file (its row, 1-50) of the list's entry (1-based), rows that cannot be
    // read counted; 0 for 0.
    static int PlaceOf(int entry, const std::vector<int>& unread);
    // The list's entry at the place in the file; 0 for a row that cannot be read, or none.
    static int EntryAt(int place, const std::vector<int>& unread);
    // The name of the copy of a damaged file set aside beside it: "<name>_壊れていたファイル"
    // and, for a second one, "(2)", ... before the extension; empty when none is free.
    static std::string SetAsideName(const std::string& path);

private:
    // What a change made of the working copy.
    struct Edit {
        ResultList merged;
        bool changed = false;
        std::string refusal;   // the container's own words
        bool damaged = false;  // the container refused the change for what it holds
        int error = 0;         // the system's error number of a write that failed
    };

    bool EditCopy(const std::string& copy, const Merge& merge, const ResultRecord* appended,
                  ResultList& list, Edit& edit);
    bool ReadyToChange(const FolderLock& lock);
    bool Rebuild(const Merge& merge, const ResultRecord* appended, ResultList& list,
                 const std::string& because);
    // The file read as it is: its list, and with `played` the results after it that read, in
    // their order. False, with why in `why`, when it does not open as a ranking file.
    bool ReadWhole(ResultList& list, std::vector<std::string>* played, std::string& why);
    bool WriteAnew(const std::string& made, const ResultList& merged,
                   const std::vector<std::string>& played, const ResultRecord* appended,
                   int& error);
    bool MakeUnderLock(int& error);
    void ReadRows(Kd6File& file, ResultList& list, std::vector<std::string>& texts);
    bool WriteRows(Kd6File& file, const ResultList& list, const std::vector<std::string>& texts);
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ProgressBoard.h"
#include "foundation/files/writing/FileRuns.h"
#include "foundation/text/StringArray.h"
#include "model/search/Collection.h"

// What every import and export run shares: the collection it adds to or writes, the progress
// board, and what went wrong. Each error line is the 1-based number of the file in the run,
// ":", the file's path as a person reads it (TextCodec::DisplayPath), ">" and the message,
// ready for the import error list "err.txt".
class FileBatch {
public:
    Collection* collection = nullptr;
    ProgressBoard progress;
    bool errorFlag = false;
    // An import's errors; an export's notes of what its files leave out of their records or
    // write otherwise than the records hold it (the files it could not write are below).
    StringArray errorLines;
    // The files of an import that could not be read at all (not opened, or refused whole), in
    // order, for the one message the command gives about them.
    StringArray refusedPaths;
    // The files of an import that were damaged and read only in part (what was whole of them
    // was kept), in order, for the same message.
    StringArray damagedPaths;
    // Every file an export wrote, in order, with the name it got when the planned one was taken:
    // its record's number is its place, and the number FreePath put into its planned name its
    // number ("_2(3).SGF": 3; 0 for a file under its planned name).
    std::vector<FileRuns::File> written;
    // The files an export could not write, in order, and why the first of them could not (see
    // WriteFailure::Reason; empty when nothing told).
    std::vector<FileRuns::File> unwritten;
    std::string unwrittenReason;
    // The records of an export whose files leave something out or write it otherwise, each
    // named in the error lines.
    int notedRecords = 0;

    static constexpr uint32_t kProgressInterval = 50;

    FileBatch() = default;
    explicit FileBatch(Collection& target) : collection(&target) {}

    // Adds "number:path>message" and sets the error flag.
    void AddError(int number, const std::string& path, const std::string& message);
    void AddErrors(int number, const std::string& path, const StringArray& messages);
    // Appends a new record, cleared, and returns it.
    GameRecord& AppendRecord();
    // Takes back the record the last AppendRecord made.
    void DropLastRecord();
    // Makes room for that many more records at once, so that a long run neither moves the
    // records it made nor grows the collection step by step.
    void ReserveRecords(int count);
    // Writes the number of the file being read into the progress cell: the first and the last
    // file, and in between at most every kProgressInterval milliseconds, so that a run over
    // thousands of small files does not stop for the window events at each one.
    void ShowFileNumber(int number, int count);
    // A name an export may write to: the path, the number put into its name (0 for the path
    // itself) and whether the name was shortened to take it.
    struct FreeName {
        std::string path;
        int number = 0;
        bool shortened = false;
    };
    // The path itself when no file or folder has it, else the first free "name(2).ext",
    // "name(3).ext"... so that an export never replaces a file. A numbered name longer than the
    // folder takes gives up the end of the name before its last `kept` bytes (the "_12" of a
    // record's file, which stay whole), cut between characters, so that it fits; a path whose
    // name is too long as it is stays as it is, and its write is refused as too long.
    static FreeName FindFreeName(const std::string& path, size_t kept = 0);
    static std::string FreePath(const std::string& path) { return FindFreeName(path).path; }

private:
    uint32_t progressShownAt_ = 0;
};

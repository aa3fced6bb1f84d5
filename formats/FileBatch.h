#pragma once

#include <string>

#include "foundation/ProgressBoard.h"
#include "foundation/StringArray.h"
#include "model/Collection.h"

// What every import and export run shares: the collection it adds to or writes, the progress
// board, and what went wrong. Each error line is the 1-based number of the file in the run,
// ":", the file's path as a person reads it (TextCodec::DisplayPath), ">" and the message,
// ready for the import error list "err.txt".
class FileBatch {
public:
    Collection* collection = nullptr;
    ProgressBoard progress;
    bool errorFlag = false;
    StringArray errorLines;
    // Every file an export wrote, in order (with the name it got when the planned one was
    // taken).
    StringArray writtenPaths;

    FileBatch() = default;
    explicit FileBatch(Collection& target) : collection(&target) {}

    // Adds "number:path>message" and sets the error flag.
    void AddError(int number, const std::string& path, const std::string& message);
    void AddErrors(int number, const std::string& path, const StringArray& messages);
    // Appends a new record, cleared, and returns it.
    GameRecord& AppendRecord();
    // The path itself when no file has it, else the first free "name(2).ext", "name(3).ext"...
    // so that an export never replaces a file.
    static std::string FreePath(const std::string& path);
};

#pragma once

#include <string>

struct GameRecord;

// Appends one record as a new line to a collection file that is not open, leaving every byte
// already in the file as it was (the header line with its record count included). The record
// line takes the form of the file's own record lines (enciphered when they are). The file is
// written whole as a new version that replaces the old one only when all of it was written; a
// path through a symbolic link writes the file the link points to.
class CollectionAppender {
public:
    enum class Result { Appended, Missing, Unreadable, NotACollection, WriteFailed };

    // With WriteFailed, `error` (when given) receives the system's error number of the call
    // that failed.
    static Result Append(const std::string& path, const GameRecord& record, int* error = nullptr);
    // The message for a result other than Appended, naming the file; for WriteFailed it says
    // why, from the error number Append gave.
    static std::string Message(Result result, const std::string& path, int error = 0);
    // The new record made from the position a board shows: the source record's header and game
    // information, the shown stones as setup stones with the colour to move first, and what
    // followed that position in the source record.
    static GameRecord RecordFromPosition(const GameRecord& source, const std::string& setupText,
                                         int colourToMove, int key);
};

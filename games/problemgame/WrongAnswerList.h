#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "games/problemgame/WrongAnswer.h"

// The wrongly answered problems of a collection, most recent first, kept in the file
// "<collection title>_Fuseikai.txt" (one entry's tagged text per line).
class WrongAnswerList : public OneBasedList<WrongAnswer> {
public:
    static constexpr int kLimit = 50;

    // Empties the list, then reads the file's lines (a missing file leaves it empty); false
    // when a file is there that cannot be read.
    bool Load(const std::string& path);
    // Writes the whole file anew; false (the old file unchanged) when it cannot be written,
    // with the system's error number of the call that failed in `error` when given.
    bool Save(const std::string& path, int* error = nullptr) const;
    // The 1-based position of the entry equal in both fields; 0 when none.
    int Find(int recordCode, int moves) const;
    // Puts the pair at the front (an equal entry moves there) and drops the entries after
    // the limit.
    void AddRecent(int recordCode, int moves, int limit);
};

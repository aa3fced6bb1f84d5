#pragma once

#include <string>

#include "foundation/values/DateTime.h"
#include "model/rules/BoardSize.h"

// A short text the user sticks on a record of the collection. Tagged text, in this order:
// "F", "N" record code, "R" board size (nested, always written), "T", "C" note text,
// "2" record key, "D" time of sticking; empty texts and a zero code are left out.
struct StickyNote {
    std::string f;       // left empty by the notes the program makes
    int recordCode = 0;  // the record code of the record the note is stuck on
    BoardSize size;
    std::string t;  // left empty by the notes the program makes
    std::string text;
    std::string recordKey;  // the record's date and players when the note was stuck
    DateTime stuckAt;

    bool operator==(const StickyNote&) const = default;

    std::string Save() const;
    // A missing key reads as empty, 0, 19 x 19 or an empty date.
    void Load(const std::string& line);
};

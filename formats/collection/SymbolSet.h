#pragma once

#include <string>

#include "foundation/text/StringTable.h"

// The marks the board editors put on points, in interchangeable sets with one colour: column n
// of all rows is set n. Kept in "kigou.txt": the colour on line 1, lines 2 to 5 unused, then one
// row per line, each cell followed by a comma.
class SymbolSet {
public:
    StringTable rows;
    int color = 0;  // an RGB value, red in the lowest byte
    std::string fileName;

    // Replaces the rows by those of the file; colour 0 and no rows when it is missing.
    void Load();
    // False when the file could not be written (the old file then stays), with the system's
    // error number of the call that failed in `error` when given.
    bool Save(int* error = nullptr) const;
    // Seven rows: Ａ..Ｇ, ア..キ, ○ ● △ ▲ □ ■ ×, an empty fourth set; colour RGB(60, 110, 110).
    void SetDefaults();
};

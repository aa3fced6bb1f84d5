#pragma once

#include <string>
#include <string_view>

#include "foundation/text/StringArray.h"

// The texts an imported file brings into a record, made fit to be kept: valid Shift-JIS with no
// control byte but the line breaks (CR LF) of a text of several lines. Whatever is not is
// replaced by "〓", counted, and reported once per file.
class ImportedText {
public:
    // Bytes that start no Shift-JIS character, over the texts made so far.
    int invalid = 0;
    // Control bytes (other than line breaks and TABs), over the texts made so far.
    int controls = 0;

    // Forgets the counts, for the next file.
    void Reset();
    // The text as a record keeps it. A TAB becomes a blank. Each line break (CR LF, LF CR, or a
    // CR or LF alone) becomes CR LF in a text of several lines, a blank in a text of one line.
    // With `checkShiftJis` every byte that starts no Shift-JIS character becomes "〓"; without
    // it the caller knows the text to be valid Shift-JIS (made by a conversion).
    std::string Storable(std::string text, bool lines, bool checkShiftJis = true);
    // Adds the lines that tell what was replaced (nothing when nothing was).
    void Report(StringArray& problems) const;
};

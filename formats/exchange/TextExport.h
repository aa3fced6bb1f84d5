#pragma once

#include <string>

#include "foundation/ProgressBoard.h"
#include "foundation/text/StringArray.h"
#include "model/search/Collection.h"

// Writes the collection as one tab-separated text file: a header line, then one line per
// record, each of nine fields followed by a TAB. A field never holds a TAB or a line break of
// its own (they become blanks), so the columns always line up.
class TextExport {
public:
    std::string path;
    const Collection* collection = nullptr;
    ProgressBoard progress;
    // Whether an existing file at the path may be replaced (the caller asked the user); without
    // it the text goes to the next free numbered name.
    bool replaceExisting = false;
    // The file written by the last Run.
    std::string writtenPath;
    // Why the last Run could not write its file (see WriteFailure::Reason).
    std::string failureReason;

    // False when the file could not be written (an existing file is then unchanged).
    bool Run();

    static std::string HeaderLine();
    static std::string RecordLine(const GameRecord& record);
    // The text with every TAB, CR and LF made a blank.
    static std::string Field(const std::string& text);
};

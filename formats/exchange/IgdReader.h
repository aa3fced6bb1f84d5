#pragma once

#include <string>
#include <string_view>

#include "formats/exchange/IgdRecord.h"
#include "formats/exchange/IgdStrings.h"
#include "formats/exchange/ImportedText.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// Reads one IGD file (the record files of 囲碁カキト) into one record: the game information,
// the setup stones, the main line with its comments and the variation tree.
//
// Nothing is read beyond the file's bytes: a file shorter than its fixed block is refused, and
// counts that run past the end of the file, more than 500 moves, or variations whose parent
// does not come before them are cut there. Each such cut leaves a line in `problems`, and so
// do texts that are no valid Shift-JIS or hold control bytes (ImportedText).
class IgdReader {
public:
    std::string path;
    GameRecord* target = nullptr;
    int moveEvaluation = 3;
    int positionEvaluation = 0;
    // What the last read could not take, one line each.
    StringArray problems;

    IgdReader() = default;
    IgdReader(std::string filePath, GameRecord& record) : path(std::move(filePath)), target(&record)
    {
    }

    // True when the file was read: it could be opened, holds the whole fixed block and its
    // version field is 2. Otherwise the record is unchanged.
    bool Read();
    // The same on bytes already in memory; the file name is the caller's.
    bool ReadBytes(std::string_view bytes);

private:
    void ReadInfo(const IgdRecord& block, const IgdStrings& pool);
    void ReadStartComment(const std::string& start);
    void ReadSetup(const IgdRecord& block);
    void ReadMainLine(const IgdRecord& block, const IgdStrings& pool);
    void ReadVariations(std::string_view entries, int count, const IgdStrings& pool);
    // The move of a (column, row) pair as the file stores it; a pair that is neither a point
    // nor the pass gives kind 0.
    static Move MoveOf(int column, int row);
    void Problem(const std::string& text) { problems.Add(text); }
    // The text of the pool pair at `field`, fit for a record: one line, or several.
    std::string Line(const IgdRecord& block, const IgdStrings& pool, int field);
    std::string Lines(const IgdStrings& pool, int start, int end);

    ImportedText checked_;
};

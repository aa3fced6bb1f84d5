#pragma once

#include <string>
#include <string_view>

#include "formats/exchange/common/ImportedText.h"
#include "formats/exchange/common/OffBoardPoints.h"
#include "formats/exchange/igd/IgdRecord.h"
#include "formats/exchange/igd/IgdStrings.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// Reads one IGD file (the record files of 囲碁カキト) into one record: the game information,
// the setup stones, the main line with its comments and the variation tree.
//
// Nothing is read beyond the file's bytes, and nothing is made up for what is missing. A file
// that ends before its move count is refused. A damaged file (cut inside its fixed block, its
// texts or its variations, with a count or length that runs past the data or past what the
// format holds, or with a board size no board has) keeps what was read whole: the moves up to
// the count whose slots are there (the slots in use where the count is none the file can hold),
// the texts that lie wholly inside the pool, the variations up to the first one missing or whose
// parent does not come before it. Each such cut leaves a line in `problems` and sets `damaged`;
// so do texts that are no valid Shift-JIS or hold control bytes (ImportedText), and points off
// the record's board (OffBoardPoints), without `damaged`.
class IgdReader {
public:
    std::string path;
    GameRecord* target = nullptr;
    int moveEvaluation = 3;
    int positionEvaluation = 0;
    // What the last read could not take, one line each.
    StringArray problems;
    // Whether the last file read was damaged and read only in part.
    bool damaged = false;

    IgdReader() = default;
    IgdReader(std::string filePath, GameRecord& record) : path(std::move(filePath)), target(&record)
    {
    }

    // True when the file was read, whole or in part: it could be opened, holds its fixed block
    // up to the move count and its version field is 2. Otherwise the record is unchanged.
    bool Read();
    // The same on bytes already in memory; the file name is the caller's.
    bool ReadBytes(std::string_view bytes);

private:
    void ReadInfo(const IgdRecord& block, const IgdStrings& pool);
    void ReadStartComment(const std::string& start);
    // A field outside the sizes a board can have gives 19 x 19 and marks the file damaged.
    void ReadBoardSize(int lines);
    // Stones and moves off the record's board are left out or read as passes, and named.
    void ReadSetup(const IgdRecord& block);
    // Reads the pool from the bytes after the fixed block, `used` the bytes it took; false when
    // the pool's length is no length (then nothing after the block can be placed).
    bool LoadPool(const IgdRecord& block, std::string_view bytes, IgdStrings& pool, size_t& used);
    // `slots`: the move slots the file holds whole.
    void ReadMainLine(const IgdRecord& block, const IgdStrings& pool, int slots);
    static int LastUsedSlot(const IgdRecord& block, int slots);
    void ReadVariations(std::string_view entries, int count, const IgdStrings& pool);
    // The move of a (column, row) pair as the file stores it; a pair that is neither a point
    // of the record's board nor the pass gives kind 0.
    Move MoveOf(int column, int row) const;
    void Problem(const std::string& text) { problems.Add(text); }
    void Damage(const std::string& text)
    {
        problems.Add(text);
        damaged = true;
    }
    // The text of the pool pair at `field`, fit for a record: one line, or several.
    std::string Line(const IgdRecord& block, const IgdStrings& pool, int field);
    std::string Lines(const IgdStrings& pool, int start, int end);
    // The text of a pool pair; empty (and counted as lost) when it runs past the pool.
    std::string Cut(const IgdStrings& pool, int start, int end);

    ImportedText checked_;
    OffBoardPoints offBoard_;
    int lostTexts_ = 0;
};

#pragma once

#include <string>
#include <vector>

#include "formats/exchange/common/ExportRepairs.h"
#include "formats/exchange/igd/IgdRecord.h"
#include "formats/exchange/igd/IgdStrings.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// Writes one record as one IGD file. The file holds at most 500 main-line moves and 1000
// variation moves, each variation after its parent, and a text pool of fewer than 32768
// characters (a text that would fill it is left out, the later ones still tried); what does not
// fit is left out and named in `problems`, one line for each kind. Its one board size, of 5 to
// 19 lines, stands for both sides: a board that is not square is written as the square of its
// longer side, and that board, like one it cannot describe at all, is named there too. The
// reference diagrams, the evaluations, the marks, a problem's statement and level and the parts
// of the game information without a field here (the title, the last day...) have no place in
// the file: they are not written, and named there, each kind with how many the record holds.
// Every text of the pool is written in whole characters, so that the reader counts its
// characters as the writer did, and a move off the board or a special move other than the pass
// as the pass (see ExportRepairs); what was changed so is named there as well.
class IgdWriter {
public:
    std::string path;
    const GameRecord* source = nullptr;
    StringArray problems;

    IgdWriter() = default;
    IgdWriter(std::string filePath, const GameRecord& record)
        : path(std::move(filePath)), source(&record)
    {
    }

    // Writes the file as a new version that replaces an existing one only when all of it was
    // written; false when it could not be written, with the system's error number of the call
    // that failed in `error` when given.
    bool Write(int* error = nullptr);
    // The bytes Write puts in the file.
    std::string Bytes();

private:
    void WriteInfo(IgdRecord& block, IgdStrings& pool);
    // Names the fields of the game information the file has no place for.
    void NameInfoLeftOut();
    void WriteBoardSize(IgdRecord& block);
    void WriteSetup(IgdRecord& block);
    int WriteMainLine(IgdRecord& block, IgdStrings& pool);
    // The variation nodes in the order they are written (every parent before its children),
    // as indexes into the record's list.
    std::vector<int> VariationOrder(int writtenMoves);
    std::string VariationEntries(const std::vector<int>& order, IgdStrings& pool);
    // Appends the text to the pool and points the field pair at it; false when the pool could
    // not hold it (an empty text always fits).
    static bool SetText(IgdRecord& block, int field, IgdStrings& pool, const std::string& text);
    static void SetMove(IgdRecord& block, int field, const Move& move);
    static void MovePair(const Move& move, int& column, int& row);

    ExportRepairs repairs_;
};

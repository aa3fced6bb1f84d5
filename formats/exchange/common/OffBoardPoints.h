#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/text/StringArray.h"
#include "model/rules/Move.h"

// The points found off the record's board, by an import or by an export. Neither keeps such a
// point: a move stays in its line as a pass, so that every later move keeps its colour, and a
// setup stone is left out. Each kind is told in one line, naming the moves by their numbers and
// the stones by their points.
class OffBoardPoints {
public:
    void Clear();
    // Main-line move `number` lay off the board and is kept as a pass.
    void AddMove(int number);
    // The variation move of entry `number` (1-based, in the file's order) likewise.
    void AddVariation(int number);
    // A setup stone of `colour` (1 black, 2 white) at (x, y) lay off the board and is left out.
    // A pair that names no point of a board of up to 25 lines is counted but not named.
    void AddStone(int colour, int x, int y);
    // Adds the lines of an import (nothing when nothing was off the board).
    void Report(StringArray& problems) const;
    // The same for an export, which writes the moves as passes and leaves the stones out.
    void ReportWritten(StringArray& problems) const;

private:
    // The ends of the lines: what became of the stones and of the moves.
    void Report(StringArray& problems, const char* stones, const char* moves) const;

    std::vector<int> moves_;
    std::vector<int> variations_;
    // Black's and white's stones left out, and how many of them could be named.
    std::array<int, 2> stones_{};
    std::array<std::vector<Move>, 2> named_;
};

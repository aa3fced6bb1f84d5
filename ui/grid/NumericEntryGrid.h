#pragma once

#include <array>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/Point.h"
#include "ui/grid/NumericEntryCell.h"

// The parsed board of the number input: one entry per point (1..19 each way), how often every
// move number 1..maximum is used, and the number of errors found by the last count.
class NumericEntryGrid {
public:
    static constexpr int kLines = 19;
    static constexpr int kDefaultMaximum = 400;

    int maximum = kDefaultMaximum;
    // usage[m]: in how many places move m was entered (after `CountErrors`).
    IntArray usage;
    int errorCount = 0;

    // Outside 1..19 the const form gives the shared empty default cell; the other form gives a
    // scratch cell emptied at each such call, so that the default cell never changes.
    const NumericEntryCell& CellAt(int x, int y) const;
    NumericEntryCell& CellAt(int x, int y);
    void ClearAll();
    // Recounts the usage and the errors: invalid entries, numbers outside 1..maximum, and each
    // number used in more than one place.
    void CountErrors();
    // Valid, and none of its numbers is used twice or lies outside 1..maximum (as of the last
    // count; before any count every valid entry within the range passes).
    bool CellIsUnique(int x, int y) const;
    // The first point (x outer, y inner) holding the highest number used; (0, 0) when none.
    Point HighestNumberPoint() const;

private:
    static bool OnBoard(int x, int y) { return x >= 1 && x <= kLines && y >= 1 && y <= kLines; }

    std::array<NumericEntryCell, kLines * kLines> cells_;
    NumericEntryCell default_;
    NumericEntryCell scratch_;
};

/*
 * Holds the parsed points of the board and checks them against each other. Cells are changed
 * through the writable CellAt; CountErrors then tallies their numbers into `usage`, which
 * CellIsUnique and HighestNumberPoint read, so both answer from the last count and need a new one
 * after a change.
 */
#include "ui/grid/NumericEntryGrid.h"

const NumericEntryCell& NumericEntryGrid::CellAt(int x, int y) const
{
    // Points lie column by column: (2, 3) is at 1 * 19 + 2 = 21.
    return OnBoard(x, y) ? cells_[(x - 1) * kLines + (y - 1)] : default_;
}

NumericEntryCell& NumericEntryGrid::CellAt(int x, int y)
{
    if (!OnBoard(x, y)) {
        scratch_.Clear();
        return scratch_;
    }
    return cells_[(x - 1) * kLines + (y - 1)];
}

void NumericEntryGrid::ClearAll()
{
    for (NumericEntryCell& cell : cells_) {
        cell.Clear();
    }
}

void NumericEntryGrid::CountErrors()
{
    usage.Clear();
    // One zero for each allowed number, so `usage[m]` can be indexed by the number itself.
    for (int m = 1; m <= maximum; ++m) {
        usage.Add(0);
    }
    errorCount = 0;
    for (const NumericEntryCell& cell : cells_) {
        if (!cell.IsValid()) {
            ++errorCount;
        }
        for (int number : cell.numbers) {
            if (number >= 1 && number <= maximum) {
                ++usage[number];
            } else {
                ++errorCount;
            }
        }
    }
    for (int count : usage) {
        // A repeated number adds one error, whether it occurs twice or five times.
        if (count >= 2) {
            ++errorCount;
        }
    }
}

bool NumericEntryGrid::CellIsUnique(int x, int y) const
{
    const NumericEntryCell& cell = CellAt(x, y);
    if (!cell.IsValid()) {
        return false;
    }
    for (int number : cell.numbers) {
        if (number < 1 || number > maximum || usage[number] > 1) {
            return false;
        }
    }
    return true;
}

Point NumericEntryGrid::HighestNumberPoint() const
{
    int highest = 0;
    for (int m = usage.GetCount(); m >= 1; --m) {
        if (usage[m] > 0) {
            highest = m;
            break;
        }
    }
    if (highest == 0) {
        return Point{0, 0};
    }
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            if (CellAt(x, y).numbers.Find(highest) > 0) {
                return Point{x, y};
            }
        }
    }
    return Point{0, 0};
}

#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"

// One stored cell of a grid sheet: indexes into the sheet's pools.
struct GridCell {
    static constexpr int kNoValue = 0;
    static constexpr int kText = 1;

    int32_t column = -1;  // -1 in the default cell
    int32_t valueType = kNoValue;
    int32_t valueIndex = -1;   // into the value pool; -1 none
    int32_t formatIndex = -1;  // into the format pool; <= 0 none

    bool IsUsed() const
    {
        return column != -1 && (valueType != kNoValue || valueIndex != -1 || formatIndex != -1);
    }
};

// The cells of one row that were ever written, ascending by column.
using GridRow = std::vector<GridCell>;

// What the grid shows and where, as the sheet keeps it.
struct GridViewState {
    uint8_t columnHeaderShown = 1;
    uint8_t rowHeaderShown = 1;
    // Rows top..bottom and columns left..right stay in view; none while top (left) <= 0.
    Rect frozen;
    Point firstCell{1, 1};  // x the first scrolled column, y the first scrolled row
    // Left/top the anchor (column, row), right/bottom the moving corner; all -1: nothing.
    Rect selection{-1, -1, -1, -1};

    bool HasSelection() const { return selection != Rect{-1, -1, -1, -1}; }
};

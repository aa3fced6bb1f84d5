#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/containers/OneBasedList.h"
#include "ui/grid/CellFormat.h"

// One visible row or column of the grid.
struct LayoutEntry {
    int32_t index = 0;     // row or column of the sheet; 0 is the header
    int32_t position = 0;  // pixel offset of its first pixel
    int32_t size = 0;
    uint8_t fixed = 0;  // a frozen row or column (the header entry is not)

    int End() const { return position + size - 1; }
};

using LayoutEntries = OneBasedList<LayoutEntry>;

// What is drawn in one visible cell.
struct CellView {
    std::string text;
    CellFormat format;
    uint8_t selected = 0;
};

// The rows and columns in view and a snapshot of their cells.
struct GridLayout {
    LayoutEntries rows;
    LayoutEntries columns;
    int fixedColumns = 0;         // frozen columns, plus 1 when the row header is shown
    int fixedRows = 0;            // frozen rows, plus 1 when the column header is shown
    std::vector<CellView> cells;  // row entries x column entries, rows outer

    // The cell of row entry r and column entry c (1-based).
    CellView& Cell(int r, int c) { return cells[(r - 1) * columns.GetCount() + (c - 1)]; }
    const CellView& Cell(int r, int c) const
    {
        return cells[(r - 1) * columns.GetCount() + (c - 1)];
    }
};

// What one axis of the sheet contributes to a layout.
struct AxisData {
    bool headerShown = true;
    int frozenFirst = 0;
    int frozenLast = 0;
    int firstScrolled = 1;
    int count = 0;  // rows or columns of the data area
};

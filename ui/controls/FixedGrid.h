#pragma once

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"

// Cells of a fixed pixel size over an area. Pixel coordinates are 1-based: pixels 1..w form
// column 1.
struct FixedGrid {
    Rect area;
    Point cellSize;  // width, height; both positive

    FixedGrid();

    // A single column of cells of height h over pixels 1..a.
    void SetColumn(int a, int h);
    Point CellAt(int x, int y) const;  // (column, row); the area is not consulted
    Rect CellRect(int column, int row) const;
    Rect CellRectAt(const Point& p) const;
    int ColumnCount() const;
    int RowCount() const;
    // The n-th cell counted row by row from 1.
    Rect CellRectOfIndex(int n) const;
};

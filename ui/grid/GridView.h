#pragma once

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "ui/grid/GridLayout.h"

class GridSheet;

// The layout of the part of a sheet that fits into a drawing area, and what is answered from
// it: scrolling, page sizes, hit tests, resize hot spots and cell rectangles. Pixels are
// relative to the drawing area's top-left.
class GridView {
public:
    Rect area;  // the drawing area, used as an inclusive rectangle
    GridSheet* sheet = nullptr;
    GridLayout layout;
    bool built = false;

    void Build();
    Point LastVisibleCell() const;  // (column, row)
    bool IsVisible(int row, int column) const;
    bool ScrollTo(int row, int column);
    bool ScrollBy(int rows, int columns);
    // Brings the selection's moving corner into view along the axes asked for.
    bool EnsureVisible(bool vertical, bool horizontal);
    Point PageSizes() const;  // (columns, rows)
    int MaxFirstRow(int row) const;
    int MaxFirstColumn(int column) const;
    Rect CellRect(int row, int column) const;
    int ColumnPosition(int column) const;
    int RowPosition(int row) const;
    bool SelectionContains(const Point& cell) const;
    Point HitTest(const Point& pixel) const;  // (column, row); (0, 0) outside
    int ColumnResizeHit(const Point& pixel) const;
    int RowResizeHit(const Point& pixel) const;
};

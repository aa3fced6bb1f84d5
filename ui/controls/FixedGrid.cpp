#include "ui/controls/FixedGrid.h"

namespace {

// Cell sizes are positive by contract; a zero size is treated as 1 so that no caller can make
// the grid divide by zero.
int Positive(int v)
{
    return v > 0 ? v : 1;
}

}  // namespace

FixedGrid::FixedGrid()
{
    area.Set(1, 1, 1, 1);
    cellSize.Set(1, 1);
}

void FixedGrid::SetColumn(int a, int h)
{
    area.Set(1, 1, 1, a);
    cellSize.Set(1, h);
}

Point FixedGrid::CellAt(int x, int y) const
{
    Point p;
    p.Set((x - 1) / Positive(cellSize.x) + 1, (y - 1) / Positive(cellSize.y) + 1);
    return p;
}

Rect FixedGrid::CellRect(int column, int row) const
{
    const int w = cellSize.x;
    const int h = cellSize.y;
    Rect r;
    r.Set(w * (column - 1) + 1, h * (row - 1) + 1, column * w, row * h);
    return r;
}

Rect FixedGrid::CellRectAt(const Point& p) const
{
    const Point cell = CellAt(p.x, p.y);
    return CellRect(cell.x, cell.y);
}

int FixedGrid::ColumnCount() const
{
    return area.Width() / Positive(cellSize.x);
}

int FixedGrid::RowCount() const
{
    return area.Height() / Positive(cellSize.y);
}

Rect FixedGrid::CellRectOfIndex(int n) const
{
    const int columns = Positive(ColumnCount());
    const int row = (n - 1) / columns + 1;
    return CellRect(n - (row - 1) * columns, row);
}

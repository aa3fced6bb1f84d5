/*
 * Converts cell indices to pixel edges by linear scaling; CellRect builds a cell from the
 * boundaries before and after it, so Init must have set both ranges first.
 */
#include "ui/draw/ScaleMap.h"

ScaleMap::ScaleMap()
{
    pixels.SetEmpty();
    cells.SetEmpty();
}

void ScaleMap::Init(const Rect& newPixels, const Rect& newCells)
{
    pixels = newPixels;
    cells = newCells;
}

double ScaleMap::ColumnScale() const
{
    // An inverted cell range has no columns; treat it as one rather than divide by zero.
    return static_cast<double>(pixels.Width()) / (cells.Width() > 0 ? cells.Width() : 1);
}

double ScaleMap::RowScale() const
{
    return static_cast<double>(pixels.Height()) / (cells.Height() > 0 ? cells.Height() : 1);
}

double ScaleMap::ColumnX(int a) const
{
    if (a < cells.left || a > cells.right) {
        return pixels.left;
    }
    // The last boundary is returned directly, so rounding in the scale cannot shift the outer
    // edge.
    if (a == cells.right) {
        return pixels.right;
    }
    // With a scale of 10, pixels.left 100 and cells.left 3, boundary 3 gives 110.
    return pixels.left + ColumnScale() * (a - cells.left + 1);
}

double ScaleMap::RowY(int a) const
{
    if (a < cells.top || a > cells.bottom) {
        return pixels.top;
    }
    if (a == cells.bottom) {
        return pixels.bottom;
    }
    return pixels.top + RowScale() * (a - cells.top + 1);
}

Rect ScaleMap::CellRect(int row, int column) const
{
    Rect r;
    // Fractions are dropped only here, identically for a boundary two cells share, so no gap
    // opens.
    r.Set(static_cast<int>(ColumnX(column - 1)), static_cast<int>(RowY(row - 1)),
          static_cast<int>(ColumnX(column)), static_cast<int>(RowY(row)));
    return r;
}

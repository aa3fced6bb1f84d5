#pragma once

#include "foundation/containers/Rect.h"

// A range of cells stretched linearly over a pixel rectangle. Neighbouring cells share their
// boundary pixel.
struct ScaleMap {
    Rect pixels;  // inclusive
    Rect cells;   // left = first column, top = first row, right = last column, bottom = last row

    ScaleMap();

    void Init(const Rect& pixels, const Rect& cells);
    double ColumnScale() const;
    double RowScale() const;
    // Pixel x of column boundary a: boundary cells.left - 1 is the left edge, boundary k the
    // right edge of column k; a boundary outside the range gives the left edge.
    double ColumnX(int a) const;
    double RowY(int a) const;
    Rect CellRect(int row, int column) const;
};

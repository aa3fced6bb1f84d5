#pragma once

#include "ui/draw/CellPainter.h"
#include "ui/grid/GridLayout.h"
#include "ui/grid/GridLook.h"

// Draws a grid layout: grid lines, data cells with their formats, header cells as raised
// buttons and the selection tint.
class GridPainter {
public:
    static void Draw(CellPainter& area, const GridLook& look, const GridLayout& layout);
    static void DrawCell(CellPainter& cell, const CellView& view);
};

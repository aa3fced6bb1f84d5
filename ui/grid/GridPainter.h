#pragma once

#include "ui/draw/CellPainter.h"
#include "ui/grid/GridLayout.h"
#include "ui/grid/GridLook.h"

// Draws a grid layout: grid lines, data cells with their formats, header cells as raised
// buttons (in the button-face colour unless their format has a fill) and the selection tint.
class GridPainter {
public:
    // How a header cell is drawn: a raised button face with its text centred.
    static CellStyle HeaderStyle();
    // The header style in the face colour of the header cell's own fill, where its format (or
    // its header base format) asks for one.
    static CellStyle HeaderStyle(const CellStyle& header, const CellFormat& format);
    // The room a header cell's text takes beside it: the raised edges and a little air.
    static constexpr int kHeaderTextMargin = 10;

    static void Draw(CellPainter& area, const GridLook& look, const GridLayout& layout);
    static void DrawCell(CellPainter& cell, const CellView& view);
};

#pragma once

#include "foundation/values/Color.h"
#include "ui/draw/CellPainter.h"

// Fills the board area for a board type: 1 a plain board with light and dark edges, 3 a
// hatched board; 0 and 2 leave what lies below.
class BoardFillPainter {
public:
    CellPainter target;
    int kind = 1;
    Color colour;
    int edgeWidth = 1;

    BoardFillPainter(const CellPainter& area, int boardKind, Color fill, int width);

    void Draw();

private:
    void DrawEdges();
};

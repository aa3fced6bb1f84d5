#pragma once

#include "ui/draw/FillStyle.h"
#include "ui/draw/PenStyle.h"

// The grid's own colours: the background around the cells and the grid lines.
struct GridLook {
    int drawFlag = 1;  // only 1 draws
    FillStyle background;
    PenStyle gridLines;

    GridLook()
    {
        background.SetDefaults();
        gridLines.SetDefaults();
        gridLines.color.Set(200, 200, 200);
    }
};

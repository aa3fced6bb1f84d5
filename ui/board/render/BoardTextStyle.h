#pragma once

#include "foundation/values/Color.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/TextPlacement.h"

// The font and placement of one text drawn on the board: default face, narrowed to fit.
struct BoardTextStyle {
    FontStyle font;
    TextPlacement placement;

    // Centred both ways.
    static BoardTextStyle Centred(int width, int height, int weight, Color colour);
    // Left-aligned and vertically centred.
    static BoardTextStyle LeftAligned(int width, int height, Color colour);
};

#pragma once

#include "model/rules/PointCell.h"

// Setting up a position by clicks: each click puts or takes a setup stone.
class MarkMode {
public:
    // Colour 1 (black) or 2 (white): the point gets a setup stone of that colour, or loses it
    // when it already holds one of that colour; a played stone is left alone.
    static void Toggle(PointCell& cell, int colour) { cell.info.ToggleSetupStone(colour); }
};

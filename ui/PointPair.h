#pragma once

#include "model/rules/Move.h"

// What a board dialog hands to its shared handlers: the event it received and the point under
// the mouse.
struct PointPair {
    int event = 0;
    Move move;
    int first = 0;
    int second = 0;
};

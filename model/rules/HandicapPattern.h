#pragma once

#include "model/rules/MoveList.h"

// The standard placement of handicap stones.
class HandicapPattern {
public:
    // The black stones for 2..5 stones on 9 and 13 lines and 2..9 on 19 lines; any other
    // request gives the empty list.
    static MoveList Get(int boardSize, int stones);
};

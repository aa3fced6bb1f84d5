#pragma once

#include <string>

#include "model/info/RecordInfo.h"
#include "model/rules/Position.h"
#include "model/rules/StoneColor.h"

// What one printed diagram shows: its board (size, setup stones, moves), the colour of the first
// of those moves, a copy of the record information and two titles. A new item is an empty
// 19 x 19 board with cleared information.
struct PrintData {
    BoardSetup setup;
    // The colour that plays the first of the setup's moves.
    int firstColour = StoneColor::kBlack;
    RecordInfo info;
    std::string title1;
    std::string title2;
};

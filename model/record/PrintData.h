#pragma once

#include <string>
#include <vector>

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
    // The evaluation and comment of the position after n of the setup's moves at entry n (entry
    // 0 the start), as the board showed them; a figure of moves a to b prints the note of entry
    // b. The list may stop short: a position past its end has no note.
    std::vector<PositionNote> notes;

    PositionNote NoteAfter(int moves) const
    {
        return moves >= 0 && moves < static_cast<int>(notes.size()) ? notes[moves] : PositionNote();
    }
};

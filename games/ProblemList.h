#pragma once

#include <cstdint>

#include "foundation/OneBasedList.h"

// One problem of a running general game.
struct ProblemState {
    int dataIndex = 0;      // the 1-based position of the problem's record in the collection
    uint8_t attempted = 0;  // the player has clicked an answer
    int correctMoves = 0;   // correct moves played in this problem
    uint8_t correct = 0;    // the problem was solved
};

// The problems of a general game in the order asked.
class ProblemList : public OneBasedList<ProblemState> {
public:
    // Attempted and solved.
    int CountCorrect() const;
    int TotalCorrectMoves() const;
    // Attempted and not solved.
    int CountWrong() const;
};

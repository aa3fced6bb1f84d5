#pragma once

#include <cstdint>

#include "foundation/IntArray.h"
#include "foundation/OneBasedList.h"

// One problem of a running general game.
struct ProblemState {
    int dataIndex = 0;      // the 1-based position of the problem's record in the collection
    uint8_t attempted = 0;  // the player has clicked an answer
    int correctMoves = 0;   // correct moves played in this problem
    uint8_t correct = 0;    // the problem was solved
};

// The problems of a general game in the order asked.
//
// In a random order each problem's record is drawn only when the problem is first asked for
// (`Dealt`), one shuffle step at a time in the order of the problems: the order is as random as
// one drawn whole at the start, and a race over a large collection makes no draw for the
// problems it never reaches.
class ProblemList : public OneBasedList<ProblemState> {
public:
    // The list becomes `count` problems (at most the number of candidates) taken from the
    // candidates, record positions in the collection: the first ones in their order, or a
    // random choice in random order.
    void Deal(const IntArray& candidates, int count, bool random);
    // Problem i with its record drawn, and those of the problems before it; the default element
    // outside 1..n. Read a problem's `dataIndex` through this.
    ProblemState& Dealt(int i);
    // Every problem's record drawn.
    void DealAll() { Dealt(GetCount()); }
    void Clear();

    // Attempted and solved.
    int CountCorrect() const;
    int TotalCorrectMoves() const;
    // Attempted and not solved.
    int CountWrong() const;

private:
    // The candidates; the first `dealt_` of them are the records of problems 1..dealt_, the
    // others are left to draw from.
    IntArray pool_;
    int dealt_ = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/IntArray.h"

// One problem of a running general game.
struct ProblemState {
    int dataIndex = 0;      // the 1-based position of the problem's record in the collection
    uint8_t attempted = 0;  // the player has clicked an answer
    int correctMoves = 0;   // correct moves played in this problem
    uint8_t correct = 0;    // the problem was solved
};

// The problems of a general game in the order asked: a 1-based list with a default element
// (all fields 0) outside 1..n.
//
// A problem is dealt when it is first asked for: in a random order its record is drawn then,
// one shuffle step at a time in the order of the problems, so the order is as random as one
// drawn whole at the start, and a race over a large collection neither draws nor keeps state
// for the problems it never reaches. A problem not dealt yet has no state to count.
class ProblemList {
public:
    // The list becomes `count` problems (at most the number of candidates) taken from the
    // candidates, record positions in the collection: the first ones in their order, or a
    // random choice in random order.
    void Deal(const IntArray& candidates, int count, bool random);
    void Clear() { Deal(IntArray(), 0, false); }

    int GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // Problem i, dealt with those before it; the default element outside 1..n.
    ProblemState& Dealt(int i);
    ProblemState& operator[](int i) { return Dealt(i); }
    // Problem i as dealt so far: the default element for one not dealt yet.
    const ProblemState& operator[](int i) const;

    // Attempted and solved.
    int CountCorrect() const;
    int TotalCorrectMoves() const;
    // Attempted and not solved.
    int CountWrong() const;

private:
    int count_ = 0;
    bool random_ = false;
    // The candidates; in a random order the first ones dealt have been drawn into place, the
    // others are left to draw from.
    IntArray pool_;
    std::vector<ProblemState> dealt_;  // problems 1..dealt_.size()
    ProblemState scratch_;             // what a write outside 1..n lands in
};

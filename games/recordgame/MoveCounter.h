#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"

// One move the player of the record game has to find.
struct MoveCounter {
    int moveNumber = 0;  // the move number when the counter was made
    int tries = 0;       // clicks judged for the move so far
    int foundAtTry = 0;  // the try that found it; 0 while not found

    void MarkFound()
    {
        ++tries;
        foundAtTry = tries;
    }
    void MarkTried() { ++tries; }
};

// The counters of one record game in the order they were made; the default counter stands in
// while the list is empty.
class MoveCounterList : public OneBasedList<MoveCounter> {
public:
    int CountSolved() const;
    int CountFirstTry() const;
    // The share of solved moves found at the first try, in percent; 0.0 when none is solved.
    double Accuracy() const;
    // "firstTry/solved 正解率=ddd.d％".
    std::string AccuracyText() const;
    // The last counter, or the scratch default counter when there is none.
    MoveCounter& Last() { return (*this)[GetCount()]; }
};

/*
 * Tallies the moves found, and those found at the first try, by walking the counters anew on each
 * call.
 */
#include "games/recordgame/MoveCounter.h"

#include "foundation/text/Int.h"

int MoveCounterList::CountSolved() const
{
    int solved = 0;
    for (const MoveCounter& counter : *this) {
        solved += counter.foundAtTry >= 1 ? 1 : 0;
    }
    return solved;
}

int MoveCounterList::CountFirstTry() const
{
    int first = 0;
    for (const MoveCounter& counter : *this) {
        first += counter.foundAtTry == 1 ? 1 : 0;
    }
    return first;
}

double MoveCounterList::Accuracy() const
{
    // The base is the solved moves, not the whole list: foundAtTry values 1, 2 and 0 give one out
    // of two.
    return Int{CountFirstTry()}.Proportion(CountSolved(), 100);
}

std::string MoveCounterList::AccuracyText() const
{
    const Int first{CountFirstTry()};
    const int solved = CountSolved();
    return first.ToString() + "/" + Int{solved}.ToString() +
           " 正解率=" + first.ProportionText(solved, 100, 1, 1) + "％";
}

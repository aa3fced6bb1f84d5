/*
 * Keeps the problems of a game and tallies their results. Deal sets the length at once, but in a
 * random order the record positions are filled in later by Dealt, so the counts work before a
 * record is drawn.
 */
#include "games/ProblemList.h"

#include <algorithm>

void ProblemList::Deal(const IntArray& candidates, int count, bool random)
{
    count = std::clamp(count, 0, candidates.GetCount());
    Assign(count, ProblemState{});
    pool_.Clear();
    dealt_ = 0;
    if (random) {
        pool_ = candidates;
        return;
    }
    for (int i = 1; i <= count; ++i) {
        At(i).dataIndex = candidates[i];
    }
    dealt_ = count;
}

// With dealt_ at 2, Dealt(5) draws problems 3, 4 and 5, and a second call draws nothing. In a
// fixed order pool_ is empty, so the loop never runs.
ProblemState& ProblemList::Dealt(int i)
{
    const int upTo = std::min({i, GetCount(), pool_.GetCount()});
    for (; dealt_ < upTo; ++dealt_) {
        pool_.ShuffleStep(dealt_ + 1);
        At(dealt_ + 1).dataIndex = pool_[dealt_ + 1];
    }
    return At(i);
}

void ProblemList::Clear()
{
    OneBasedList<ProblemState>::Clear();
    pool_.Clear();
    dealt_ = 0;
}

int ProblemList::CountCorrect() const
{
    int n = 0;
    for (const ProblemState& state : *this) {
        n += state.attempted && state.correct ? 1 : 0;
    }
    return n;
}

int ProblemList::TotalCorrectMoves() const
{
    int n = 0;
    for (const ProblemState& state : *this) {
        n += state.correctMoves;
    }
    return n;
}

int ProblemList::CountWrong() const
{
    int n = 0;
    for (const ProblemState& state : *this) {
        n += state.attempted && !state.correct ? 1 : 0;
    }
    return n;
}

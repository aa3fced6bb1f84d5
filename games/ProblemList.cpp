#include "games/ProblemList.h"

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

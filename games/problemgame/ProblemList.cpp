/*
 * Deals problems on demand: Deal only stores the candidates and forgets earlier problems, and
 * Dealt extends the dealt ones up to the number asked for. The counts walk those alone, so
 * counting deals nothing.
 */
#include "games/problemgame/ProblemList.h"

#include <algorithm>

void ProblemList::Deal(const IntArray& candidates, int count, bool random)
{
    count_ = std::clamp(count, 0, candidates.GetCount());
    random_ = random;
    pool_ = candidates;
    dealt_.clear();
}

ProblemState& ProblemList::Dealt(int i)
{
    if (i < 1 || i > count_) {
        // Reset at each such call, so a stray write is not read back by the next.
        scratch_ = ProblemState{};
        return scratch_;
    }
    while (static_cast<int>(dealt_.size()) < i) {
        const int next = static_cast<int>(dealt_.size()) + 1;
        if (random_) {
            pool_.ShuffleStep(next);
        }
        ProblemState state;
        state.dataIndex = pool_[next];
        // Growing the vector may move its elements, so references handed out earlier do not
        // outlast this.
        dealt_.push_back(state);
    }
    return dealt_[i - 1];
}

const ProblemState& ProblemList::operator[](int i) const
{
    static const ProblemState none;
    return i >= 1 && i <= static_cast<int>(dealt_.size()) ? dealt_[i - 1] : none;
}

int ProblemList::CountCorrect() const
{
    int n = 0;
    for (const ProblemState& state : dealt_) {
        n += state.attempted && state.correct ? 1 : 0;
    }
    return n;
}

int ProblemList::TotalCorrectMoves() const
{
    int n = 0;
    for (const ProblemState& state : dealt_) {
        n += state.correctMoves;
    }
    return n;
}

int ProblemList::CountWrong() const
{
    int n = 0;
    for (const ProblemState& state : dealt_) {
        n += state.attempted && !state.correct ? 1 : 0;
    }
    return n;
}

/*
 * Keeps the played moves by number and cuts the tail when play branches off.
 */
#include "model/view/MoveHistory.h"

#include <algorithm>

void MoveHistory::Set(int i, const MoveHistoryEntry& entry)
{
    if (i < 1) {
        return;
    }
    while (Count() < i) {
        entries_.Add(MoveHistoryEntry());
    }
    // With five entries, a different move at 3 leaves three; the same move keeps all five and just
    // refreshes its cell.
    if (!entries_[i].move.SamePoint(entry.move)) {
        TruncateAfter(i);
    }
    entries_[i] = entry;
}

void MoveHistory::TruncateAfter(int n)
{
    auto& items = entries_.Items();
    if (n >= 0 && n < Count()) {
        items.erase(items.begin() + n, items.end());
    }
}

MoveList MoveHistory::MovesTextUpTo(int k) const
{
    MoveList moves;
    int last = std::min(k, Count());
    for (int i = 1; i <= last; ++i) {
        moves.AppendMove(entries_[i].move);
    }
    return moves;
}

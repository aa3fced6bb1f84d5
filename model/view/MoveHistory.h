#pragma once

#include "foundation/containers/OneBasedList.h"
#include "model/rules/MoveList.h"
#include "model/rules/PointCell.h"

// One move played in a board model, with the cell its point had just before: the candidate
// annotation (evaluation, link, main-line flag) and the mark it carried.
struct MoveHistoryEntry {
    Move move;
    PointCell cell;
};

// Entry i is move i from the start; an index outside 1..n yields an entry without a move.
class MoveHistory {
public:
    int Count() const { return entries_.GetCount(); }
    const MoveHistoryEntry& At(int i) const { return entries_[i]; }
    // Extends with empty entries up to i when needed; a move on another point than the one
    // stored at i drops every entry after i. So stepping over the same moves keeps the forward
    // history and a different move cuts it.
    void Set(int i, const MoveHistoryEntry& entry);
    // Keeps entries 1..n.
    void TruncateAfter(int n);
    void Clear() { entries_.Clear(); }
    MoveList MovesText() const { return MovesTextUpTo(Count()); }
    MoveList MovesTextUpTo(int k) const;

private:
    OneBasedList<MoveHistoryEntry> entries_;
};

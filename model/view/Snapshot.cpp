/*
 * Copies a position's stones and last-move state into a list of snapshots and writes them back.
 * Only occupied cells are stored, so a restore leaves any other stone on the table standing unless
 * the caller has emptied it first. Storing a different move inside the list cuts off the entries
 * after it.
 */
#include "model/view/Snapshot.h"

#include "model/rules/Position.h"

void Snapshot::TakePoints(const PointTable& table)
{
    points.Clear();
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        const CellInfo& info = table.CellByIndex(index).info;
        if (info.stone != 0) {
            points.Add(SnapshotPoint{Move::FromIndex(index), info});
        }
    }
}

void Snapshot::RestorePoints(PointTable& table) const
{
    for (const SnapshotPoint& stored : points) {
        table.CellAt(stored.point).info = stored.info;
    }
}

void Snapshot::Take(const Position& position)
{
    TakePoints(position.points);
    lastMove = position.lastMove;
    lastMoveCell = position.lastMoveCell;
    captures = position.captures;
    koFlag = position.koFlag;
    positionNumber = position.links.number;
}

void Snapshot::Restore(Position& position) const
{
    RestorePoints(position.points);
    position.lastMove = lastMove;
    position.lastMoveCell = lastMoveCell;
    position.captures = captures;
    position.koFlag = koFlag;
    position.links.number = positionNumber;
}

// The reference may point into the list, so a later Store or Reset can invalidate it.
const Snapshot& SnapshotHistory::At(int n) const
{
    return n >= 0 && n < Count() ? entries_[n] : empty_;
}

void SnapshotHistory::Store(int n, const Position& position)
{
    if (n >= 0 && n < Count()) {
        if (entries_[n].lastMove.SamePoint(position.lastMove)) {
            entries_[n].Take(position);
            return;
        }
        // With five entries, a different move at n = 2 drops entries 2 to 4; the append below then
        // leaves three.
        entries_.erase(entries_.begin() + n, entries_.end());
    }
    // An n outside the list also arrives here and is appended at Count(), whatever its value.
    Snapshot snapshot;
    snapshot.Take(position);
    entries_.push_back(std::move(snapshot));
}

void SnapshotHistory::Restore(int n, Position& position) const
{
    At(n).Restore(position);
}

void SnapshotHistory::Reset(int count)
{
    entries_.assign(count > 0 ? count : 0, Snapshot());
}

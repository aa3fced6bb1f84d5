#pragma once

#include <vector>

#include "foundation/containers/OneBasedList.h"
#include "model/rules/CaptureCount.h"
#include "model/rules/Move.h"
#include "model/rules/PointCell.h"

class Position;
class PointTable;

// One stored stone: its point and the stone, start-stone flag and move number of its cell.
struct SnapshotPoint {
    Move point;
    CellInfo info;

    bool operator==(const SnapshotPoint&) const = default;
};

// The stones of a position, its last-move block and its number (the key of the record position
// it shows, which the record game reads back after going to a move). Annotations, marks and
// selections are not kept: restoring a snapshot drops them.
struct Snapshot {
    OneBasedList<SnapshotPoint> points;
    Move lastMove;
    PointCell lastMoveCell;
    CaptureCount captures;
    bool koFlag = false;
    int positionNumber = 0;

    // Every cell 1..364 (the special-move cells included) that holds a stone.
    void TakePoints(const PointTable& table);
    // Writes the stored stones back; other cells are not touched.
    void RestorePoints(PointTable& table) const;
    void Take(const Position& position);
    void Restore(Position& position) const;
};

// The position after every move: entry n is the position after move n, entry 0 the start.
// An index outside the list yields an empty snapshot.
class SnapshotHistory {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    const Snapshot& At(int n) const;
    // The same move stored again at n refreshes entry n; a different move drops entry n and
    // everything after it before the position is appended.
    void Store(int n, const Position& position);
    void Restore(int n, Position& position) const;
    // count empty snapshots.
    void Reset(int count);

private:
    std::vector<Snapshot> entries_;
    Snapshot empty_;
};

// Whether the back and the forward buttons apply.
struct FlagPair {
    bool canGoBack = false;
    bool canGoForward = false;

    bool operator==(const FlagPair&) const = default;

    void Clear() { *this = FlagPair(); }
};

#pragma once

#include "model/rules/BoardSize.h"
#include "model/rules/MoveList.h"
#include "model/rules/Orientation.h"
#include "model/rules/Position.h"
#include "model/rules/TurnOrder.h"
#include "model/view/Snapshot.h"

// The board engine of the record game: plays moves into one position and keeps a snapshot after
// every move, so that the game steps back to any earlier move and forward again without
// replaying. The turn order's move number is the current move n.
class PlayController {
public:
    BoardSize boardSize;
    TurnOrder turnOrder;
    Position position;
    SnapshotHistory history;

    // 19 x 19, black first, move 0, reset.
    PlayController();

    // Black first at move 0, no history, an empty position of the controller's board size.
    void Reset();
    bool IsLegal(const Move& move) const;
    // Plays for the colour to move. The position keeps only stones and the last-move block
    // (with the annotation the played point carried); both the position before and the one
    // after the move are stored.
    void PlayAndRecord(const Move& move);
    // Stores the current position, then shows move m; returns the cell of its last move.
    PointCell& GoTo(int m);
    void Back();
    bool CanGoBack() const { return turnOrder.moveNumber > 0; }
    // A later snapshot, or a single candidate, or a main-line candidate among several.
    bool CanGoForward() const;
    FlagPair NavigationState() const { return FlagPair{CanGoBack(), CanGoForward()}; }
    // The last moves of snapshots 1..n.
    MoveList HistoryMoveList() const;
    // The orientation under which the positions reached through the played candidates' links
    // are seen.
    Orientation LinkOrientation() const;
    PointCell& CurrentCell(const Move& move) { return position.points.CellAt(move); }

private:
    PointCell& MarkLastMove(int m);
};

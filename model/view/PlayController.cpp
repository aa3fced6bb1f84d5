/*
 * Plays moves into one live position and files a snapshot of it under each move number, with
 * number 0 standing before the first move. Stepping stores the live position, restores another
 * snapshot and marks its last move again. The move number must always name the snapshot that the
 * live position belongs to.
 */
#include "model/view/PlayController.h"

PlayController::PlayController()
{
    boardSize.Reset();
    turnOrder.Init(StoneColor::kBlack);
    Reset();
}

void PlayController::Reset()
{
    turnOrder.Init(StoneColor::kBlack);
    history.Reset(0);
    // The size is assigned after the reset, from boardSize, which a reset of the game leaves
    // alone.
    position.Reset();
    position.size = boardSize;
}

bool PlayController::IsLegal(const Move& move) const
{
    return position.IsLegal(move, turnOrder.NextColour());
}

void PlayController::PlayAndRecord(const Move& move)
{
    int colour = turnOrder.NextColour();
    // Copied before the position is reset, because LinkOrientation later needs the link this point
    // carried.
    PointCell before = position.points.CellAt(move);
    int n = turnOrder.moveNumber;
    history.Store(n, position);
    position.Reset();
    history.Restore(n, position);
    position.points.ClearSpecials();
    PointCell& played = position.PlayMove(move, colour, 0);
    position.lastMoveCell = before;
    // From move 4, the old position is filed under 4 and the new one under 5.
    turnOrder.moveNumber = ++n;
    // A refused move leaves the stone already on the point with its own number.
    if (played.info.stone == colour) {
        played.info.number = n;
    }
    history.Store(n, position);
    MarkLastMove(n);
}

PointCell& PlayController::MarkLastMove(int m)
{
    PointCell& cell = position.points.CellAt(history.At(m).lastMove);
    cell.flags.lastMove = 1;
    return cell;
}

PointCell& PlayController::GoTo(int m)
{
    // Must come before the move number changes, or the current position would overwrite snapshot
    // m.
    history.Store(turnOrder.moveNumber, position);
    position.Reset();
    turnOrder.moveNumber = m;
    history.Restore(m, position);
    return MarkLastMove(m);
}

void PlayController::Back()
{
    if (CanGoBack()) {
        GoTo(turnOrder.moveNumber - 1);
    }
}

bool PlayController::CanGoForward() const
{
    // Numbering starts at 0, so with 6 snapshots the last is 5 and move 5 has none after it.
    if (turnOrder.moveNumber < history.Count() - 1) {
        return true;
    }
    int candidates = position.points.CountCandidates();
    if (candidates == 0) {
        return false;
    }
    return candidates == 1 || position.points.FirstFlaggedCandidate().IsSet();
}

MoveList PlayController::HistoryMoveList() const
{
    MoveList moves;
    for (int i = 1; i <= turnOrder.moveNumber; ++i) {
        moves.AppendMove(history.At(i).lastMove);
    }
    return moves;
}

Orientation PlayController::LinkOrientation() const
{
    Orientation orientation;
    // Goes from the first move on, since each link applies on top of the orientation built up
    // before it.
    for (int i = 1; i <= turnOrder.moveNumber; ++i) {
        const PositionLink& link = history.At(i).lastMoveCell.annotation.link;
        orientation.Compose(link.symmetry);
        orientation.SwapColoursIf(link.colourSwap);
    }
    return orientation;
}

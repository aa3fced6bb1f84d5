/*
 * Drives a game controller through short move sequences and checks what comes back when it jumps
 * to an earlier or later move. Playing a move updates the live position and records a snapshot
 * under its move number, with number 0 for the start. GoTo and Back rebuild the live position from
 * those snapshots, so the tests look at what survives the trip: stones, move numbers, prisoners,
 * the last move with its annotation, and the position's key. The closing test uses the snapshot
 * store without a controller.
 */
#include <gtest/gtest.h>

#include "model/rules/StoneColor.h"
#include "model/view/PlayController.h"

namespace {

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

// Gives kBlack, kWhite or 0 for an empty point. The kind passed to CellOf matters because a pass
// has a cell of its own outside the board.
int StoneAt(const PlayController& controller, int x, int y)
{
    return controller.position.points.CellOf(Move::kPoint, x, y).info.stone;
}

}  // namespace

TEST(PlayController, GoesBackToAnyMoveAndForwardAgain)
{
    PlayController controller;
    for (Move m : {Move::At(4, 4), Move::At(16, 16), Move::At(16, 4)}) {
        ASSERT_TRUE(controller.IsLegal(m));
        controller.PlayAndRecord(m);
    }
    EXPECT_EQ(3, controller.turnOrder.moveNumber);
    // Left counts moves, not characters. A move takes two characters, column then row, with
    // letters from 10 up: 16 is "g", so (16, 4) reads "g4".
    EXPECT_EQ(MoveList("44ggg4"), controller.HistoryMoveList().Left(3));
    EXPECT_EQ(3, controller.position.points.CellOf(Move::kPoint, 16, 4).info.number);

    PointCell& last = controller.GoTo(1);
    // Comparing addresses shows that GoTo hands out the cell inside the controller's own position,
    // not a copy.
    EXPECT_EQ(&controller.position.points.CellOf(Move::kPoint, 4, 4), &last);
    EXPECT_EQ(1, last.flags.lastMove);
    EXPECT_EQ(B, StoneAt(controller, 4, 4));
    EXPECT_EQ(0, StoneAt(controller, 16, 16));
    EXPECT_EQ(0, StoneAt(controller, 16, 4));
    EXPECT_TRUE(controller.CanGoForward());
    EXPECT_EQ((FlagPair{true, true}), controller.NavigationState());

    controller.GoTo(3);
    EXPECT_EQ(W, StoneAt(controller, 16, 16));
    EXPECT_EQ(B, StoneAt(controller, 16, 4));
    EXPECT_EQ(MoveList("44ggg4"), controller.HistoryMoveList().Left(3));
}

TEST(PlayController, ADifferentMoveForgetsTheOldContinuationTheSameMoveKeepsIt)
{
    PlayController controller;
    for (Move m : {Move::At(4, 4), Move::At(16, 16), Move::At(16, 4)}) {
        controller.PlayAndRecord(m);
    }
    controller.GoTo(1);
    controller.PlayAndRecord(Move::At(16, 16));  // the move recorded there
    EXPECT_EQ(4, controller.history.Count()) << "snapshots 0..3 stay";
    EXPECT_TRUE(controller.CanGoForward());

    controller.GoTo(1);
    controller.PlayAndRecord(Move::At(3, 16));
    // Snapshots 0 and 1 stay and the new move becomes number 2, which makes three.
    EXPECT_EQ(3, controller.history.Count()) << "old snapshots 2 and 3 are gone";
    EXPECT_FALSE(controller.CanGoForward());
    EXPECT_EQ(MoveList("443g"), controller.HistoryMoveList());
}

TEST(PlayController, BackAtTheStartDoesNothing)
{
    PlayController controller;
    EXPECT_FALSE(controller.CanGoBack());
    controller.Back();
    EXPECT_EQ(0, controller.turnOrder.moveNumber);
    EXPECT_TRUE(controller.HistoryMoveList().IsEmpty());
    controller.PlayAndRecord(Move::At(3, 3));
    controller.Back();
    EXPECT_EQ(0, controller.turnOrder.moveNumber);
    EXPECT_EQ(0, StoneAt(controller, 3, 3));
}

TEST(PlayController, RestoringKeepsOnlyStonesAndTheLastMoveBlock)
{
    PlayController controller;
    controller.PlayAndRecord(Move::At(4, 4));
    PointCell& candidate = controller.CurrentCell(Move::At(10, 10));
    candidate.annotation.type = 1;
    candidate.annotation.link.target = 1005;
    controller.CurrentCell(Move::At(5, 5)).mark.text = "A";
    // No later snapshot exists after move 1, so the annotated point alone makes going forward
    // possible.
    EXPECT_TRUE(controller.CanGoForward()) << "one candidate";

    controller.PlayAndRecord(Move::At(10, 10));
    EXPECT_EQ(1005, controller.position.lastMoveCell.annotation.link.target)
        << "the played point's annotation goes with the move";
    EXPECT_FALSE(controller.CurrentCell(Move::At(10, 10)).annotation.IsCandidate());
    EXPECT_FALSE(controller.CurrentCell(Move::At(5, 5)).mark.IsSet());

    controller.CurrentCell(Move::At(6, 6)).mark.text = "B";
    // Move 2 is already recorded when the key is set. For GoTo(2) to bring it back, the snapshot
    // must be written again by the time GoTo(1) leaves the position. The mark set just above is
    // dropped on the same trip.
    controller.position.links.number = 1005;  // the record game's key of this position
    controller.GoTo(1);
    EXPECT_EQ(0, controller.position.links.number);
    controller.GoTo(2);
    EXPECT_EQ(1005, controller.position.links.number) << "the key comes back with the stones";
    EXPECT_FALSE(controller.CurrentCell(Move::At(6, 6)).mark.IsSet());
    EXPECT_EQ(1005, controller.position.lastMoveCell.annotation.link.target);
}

TEST(PlayController, CapturesAndPassesAreReplayedFromSnapshots)
{
    PlayController controller;
    // Black captures the white stone on (1, 1).
    for (Move m : {Move::At(2, 1), Move::At(1, 1), Move::At(1, 2)}) {
        controller.PlayAndRecord(m);
    }
    EXPECT_EQ(0, StoneAt(controller, 1, 1));
    EXPECT_EQ(1, controller.position.captures.byBlack);
    controller.PlayAndRecord(Move::FromIndex(Move::kPassIndex));
    // Move 2 lies before the capture, so the white stone returns and the prisoner count falls back
    // to 0; undoing stones alone would leave it at 1.
    controller.GoTo(2);
    EXPECT_EQ(W, StoneAt(controller, 1, 1));
    EXPECT_EQ(0, controller.position.captures.byBlack);
    controller.GoTo(4);
    EXPECT_EQ(0, StoneAt(controller, 1, 1));
    EXPECT_EQ(1, controller.position.captures.byBlack);
    EXPECT_EQ(Move::kPass, controller.position.lastMove.kind);
    // A pass is written "00", which keeps the list at two characters a move.
    EXPECT_EQ(MoveList("21111200"), controller.HistoryMoveList());
}

TEST(PlayController, LinkOrientationComposesThePlayedLinks)
{
    PlayController controller;
    for (int symmetry : {3, 4}) {
        // The symmetry doubles as the column, so the two links sit on different points. The link
        // must be filled in before the move is played, since playing carries the annotation along.
        Move m = Move::At(symmetry, 10);
        PointCell& cell = controller.CurrentCell(m);
        cell.annotation.type = 1;
        cell.annotation.link.symmetry = symmetry;
        cell.annotation.link.colourSwap = symmetry == 4;
        controller.PlayAndRecord(m);
    }
    Orientation expected;
    expected.Compose(3);
    expected.Compose(4);
    // One toggle, because just the second link swaps colours.
    expected.ToggleColourSwap();
    EXPECT_EQ(expected, controller.LinkOrientation());
    controller.GoTo(0);
    EXPECT_EQ(Orientation(), controller.LinkOrientation());
}

TEST(SnapshotHistory, KeepsStonesOfSpecialCellsAndAnswersOutsideWithAnEmptySnapshot)
{
    Position position;
    position.PlayMove(Move::At(3, 3), B, 1);
    position.PlayMove(Move::FromIndex(Move::kPassIndex), W, 2);
    position.points.CellOf(Move::kPoint, 9, 9).mark.text = "X";
    Snapshot snapshot;
    snapshot.Take(position);
    // The stone and the pass count, the point with nothing but a mark does not. Entries are
    // numbered from 1.
    ASSERT_EQ(2, snapshot.points.GetCount());
    EXPECT_EQ(Move::At(3, 3), snapshot.points[1].point);
    EXPECT_EQ(Move::kPass, snapshot.points[2].point.kind);
    EXPECT_EQ(W, snapshot.points[2].info.stone);

    SnapshotHistory history;
    history.Store(0, position);
    EXPECT_EQ(1, history.Count());
    EXPECT_TRUE(history.At(1).points.IsEmpty());
    EXPECT_TRUE(history.At(-1).points.IsEmpty());
    Position restored;
    history.Restore(0, restored);
    EXPECT_EQ(B, restored.points.CellOf(Move::kPoint, 3, 3).info.stone);
    EXPECT_EQ(1, restored.points.CellOf(Move::kPoint, 3, 3).info.number);
    EXPECT_FALSE(restored.points.CellOf(Move::kPoint, 9, 9).mark.IsSet());
    EXPECT_EQ(Move::kPass, restored.lastMove.kind);
    history.Reset(3);
    EXPECT_EQ(3, history.Count());
    EXPECT_TRUE(history.At(0).points.IsEmpty());
}

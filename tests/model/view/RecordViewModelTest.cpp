/*
 * Drives a StudyBoardModel, which is given no record here, through navigation, move entry and
 * rebuilding, and compares the board with the move history. History and cursor are separate: going
 * back keeps the later moves until a different move is played there. A jump must give the same
 * board as playing up to that move, with its captures and move numbers. Start data filled in by a
 * test takes effect when the board is rebuilt or restarted.
 */
#include <gtest/gtest.h>

#include "model/rules/StoneColor.h"
#include "model/view/RecordViewModel.h"
#include "model/view/StoneSound.h"

namespace {

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

class CountingSounds : public StoneSound {
public:
    void PlayStone() override { ++stones; }
    int stones = 0;
};

// n moves that capture nothing: black fills rows 3, 5, 7 from the left, white rows 13, 15, 17.
MoveList QuietMoves(int n)
{
    MoveList moves;
    for (int i = 0; i < n; ++i) {
        // k counts the moves of one colour, and after 19 of them the row goes up by 2. For i = 38,
        // k is 19, so black starts row 5 at column 1. The empty rows between leave the stones
        // their liberties.
        int k = i / 2;
        int row = (i % 2 == 0 ? 3 : 13) + 2 * (k / 19);
        moves.AppendMove(Move::At(k % 19 + 1, row));
    }
    return moves;
}

int StoneAt(const RecordViewModel& model, int x, int y)
{
    return model.position.points.CellOf(Move::kPoint, x, y).info.stone;
}

// Writes the candidate straight into the shown position, which lets these tests have candidates
// without a record behind them.
void MarkCandidate(RecordViewModel& model, const Move& m, bool mainLine)
{
    CellAnnotation& annotation = model.PointAt(m).annotation;
    annotation.type = 1;
    annotation.mainLine = mainLine;
}

}  // namespace

TEST(RecordViewModel, NavigationCodes)
{
    // Expected results from move 5 of 20. Code 7 goes ten moves on to 15, code 2 stops at 0
    // instead of going below it, and codes 4, 9 and 0 are not handled and leave the cursor alone.
    struct Case {
        int code;
        bool handled;
        int cursor;
    } cases[] = {
        {1, true, 0}, {2, true, 0},  {3, true, 4},  {4, false, 5}, {5, true, 6},
        {6, true, 6}, {7, true, 15}, {8, true, 20}, {9, false, 5}, {0, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StudyBoardModel model;
        model.PlayMoveList(QuietMoves(20));
        model.GoTo(5);
        EXPECT_EQ(c.handled, model.Navigate(c.code));
        EXPECT_EQ(c.cursor, model.Cursor());
    }
}

// The two directions differ near the ends: from 3, BackMany stops at 0 and succeeds, while from 95
// of 100, ForwardMany refuses and does not go to the last move. With singleStep set, BackMany goes
// back one move.
TEST(RecordViewModel, FastCommandsByStepOrSingleStep)
{
    StudyBoardModel model;
    model.PlayMoveList(QuietMoves(100));
    model.GoTo(3);
    EXPECT_TRUE(model.BackMany());
    EXPECT_EQ(0, model.Cursor());
    model.GoTo(3);
    model.options.singleStep = 1;
    model.BackMany();
    EXPECT_EQ(2, model.Cursor());
    model.options.singleStep = 0;

    model.GoTo(95);
    EXPECT_FALSE(model.ForwardMany()) << "move 105 does not exist";
    EXPECT_EQ(95, model.Cursor());
    EXPECT_TRUE(model.ToStart());
    EXPECT_FALSE(model.BackOne());
    EXPECT_EQ(0, model.Cursor());
}

TEST(RecordViewModel, RebuildShowsTheBoardOfMoveM)
{
    StudyBoardModel model;
    // Black captures the white stone on (1, 1) with move 3.
    model.PlayMoveList(MoveList("2111124a"));
    EXPECT_EQ(0, StoneAt(model, 1, 1));
    EXPECT_EQ(1, model.position.captures.byBlack);
    // Move 2 lies before the capture, so the rebuild has to bring the white stone back and take
    // the capture off the count.
    model.GoTo(2);
    EXPECT_EQ(W, StoneAt(model, 1, 1));
    EXPECT_EQ(2, model.position.points.CellOf(Move::kPoint, 1, 1).info.number);
    EXPECT_EQ(1, model.position.points.CellOf(Move::kPoint, 1, 1).flags.lastMove);
    EXPECT_EQ(0, model.position.captures.byBlack);
    model.ToEnd();
    EXPECT_EQ(W, StoneAt(model, 4, 10));
    EXPECT_EQ(MoveList("211112"), model.SnapshotText().Left(3));
}

TEST(RecordViewModel, SameMovesKeepTheForwardHistoryADifferentOneCutsIt)
{
    StudyBoardModel model;
    model.PlayMoveList(QuietMoves(10));
    model.GoTo(7);
    for (int i = 8; i <= 10; ++i) {
        EXPECT_TRUE(model.PlayMove(QuietMoves(10).MoveAt(i), false, true));
    }
    model.GoTo(7);
    model.PlayMove(QuietMoves(10).MoveAt(8), false, true);
    EXPECT_EQ(10, model.history.Count());
    // The cursor is at 8, so this becomes move 9 in place of the old one, and moves 9 and 10 are
    // lost: 8 + 1 = 9.
    model.PlayMove(Move::At(10, 10), false, true);
    EXPECT_EQ(9, model.history.Count()) << "everything after the different move is gone";
    model.GoTo(7);
    EXPECT_TRUE(model.PlayMove(QuietMoves(10).MoveAt(8), false, true));
    EXPECT_EQ(9, model.history.Count());
}

TEST(RecordViewModel, PlayMoveAsksForACandidateUnlessForced)
{
    StudyBoardModel model;
    // The last argument forces a move that is no candidate. Without it the call fails and changes
    // nothing; even with it, an occupied point is refused.
    EXPECT_FALSE(model.PlayMove(Move::At(4, 4), true, false));
    EXPECT_EQ(0, model.Cursor());
    EXPECT_EQ(0, StoneAt(model, 4, 4));
    MarkCandidate(model, Move::At(4, 4), false);
    EXPECT_TRUE(model.PlayMove(Move::At(4, 4), true, false));
    EXPECT_TRUE(model.PlayMove(Move::At(16, 4), true, true));
    EXPECT_FALSE(model.PlayMove(Move::At(16, 4), true, true)) << "occupied";
    EXPECT_EQ(2, model.Cursor());
}

TEST(RecordViewModel, ForwardStateAtTheEndOfTheHistoryFollowsTheCandidates)
{
    StudyBoardModel model;
    EXPECT_EQ((FlagPair{false, false}), model.GetNavigationState());
    MarkCandidate(model, Move::At(3, 3), false);
    EXPECT_TRUE(model.CanGoForward()) << "exactly one candidate";
    MarkCandidate(model, Move::At(4, 4), false);
    EXPECT_FALSE(model.CanGoForward()) << "two, none on the main line";
    MarkCandidate(model, Move::At(4, 4), true);
    EXPECT_TRUE(model.CanGoForward());
    model.PlayMove(Move::At(10, 10), false, true);
    model.BackOne();
    // Both candidate marks are out of play here: a move in the history is enough to go forward.
    EXPECT_EQ((FlagPair{false, true}), model.GetNavigationState());
}

TEST(RecordViewModel, ToEndOnAnEmptyHistoryRebuildsTheStart)
{
    StudyBoardModel model;
    model.start.setup.black = MoveList("44gg");
    model.start.setup.white = MoveList("g4");
    model.start.captures.byWhite = 3;
    // A stray stone that is not in the start setup; it must vanish, which shows that the board is
    // rebuilt even with no moves to play.
    model.position.points.CellOf(Move::kPoint, 10, 10).info.stone = B;
    EXPECT_TRUE(model.ToEnd());
    EXPECT_EQ(B, StoneAt(model, 4, 4));
    EXPECT_EQ(W, StoneAt(model, 16, 4));
    EXPECT_EQ(0, StoneAt(model, 10, 10));
    EXPECT_EQ(3, model.position.captures.byWhite);
}

TEST(RecordViewModel, StoneSoundOnlyWhenBoundSwitchedOnAndNotified)
{
    // Declared before the model, which keeps a pointer to it, so that it is destroyed after the
    // model.
    CountingSounds sounds;
    StudyBoardModel model;
    model.PlayMoveList(QuietMoves(4));
    model.ToStart();
    model.ForwardOne();  // no sound bound
    model.sound = &sounds;
    model.ForwardOne();
    EXPECT_EQ(0, sounds.stones) << "switched off";
    model.options.stoneSound = 1;
    model.ForwardOne();
    model.Navigate(RecordViewModel::kForwardAuto);
    EXPECT_EQ(2, sounds.stones);
    model.BackOne();
    model.ToEnd();
    model.PlayMoveList(MoveList("aa"));
    EXPECT_EQ(2, sounds.stones) << "moving back, jumping and lists are silent";
    model.PlayMove(Move::At(1, 1), true, true);
    EXPECT_EQ(3, sounds.stones);
}

TEST(RecordViewModel, IllegalMoveInAListKeepsTheColoursOfLaterMoves)
{
    // Move 2 is white on black's stone, move 4 a suicide: both are refused by the rules, yet
    // move 3 must stay black's and move 5 black's.
    MoveList moves;
    for (Move m :
         {Move::At(4, 4), Move::At(4, 4), Move::At(10, 10), Move::At(1, 1), Move::At(16, 16)}) {
        moves.AppendMove(m);
    }
    StudyBoardModel model;
    // Black on 1-2 and 2-1 takes both liberties of the corner, which makes white's move 4 on 1-1 a
    // suicide. Restart puts these stones on the board before the moves are played.
    model.start.setup.black = MoveList("1221");
    model.Restart();
    model.PlayMoveList(moves);
    EXPECT_EQ(5, model.Cursor());
    EXPECT_EQ(B, StoneAt(model, 4, 4));
    EXPECT_EQ(B, StoneAt(model, 10, 10));
    EXPECT_EQ(B, StoneAt(model, 16, 16));
    EXPECT_EQ(W, model.turnOrder.NextColour());
    // A rebuild gives the same board.
    model.GoTo(2);
    model.GoTo(5);
    EXPECT_EQ(B, StoneAt(model, 10, 10));
    EXPECT_EQ(B, StoneAt(model, 16, 16));
    EXPECT_EQ(1, model.position.points.CellOf(Move::kPoint, 4, 4).info.number);
}

// Clear also resets the options, so step goes from 5 back to 10. Restart instead takes the first
// player and the board size from start.
TEST(RecordViewModel, ClearEmptiesEverythingRestartUsesTheStart)
{
    StudyBoardModel model;
    model.options.step = 5;
    model.PlayMoveList(QuietMoves(6));
    model.Clear();
    EXPECT_EQ(0, model.history.Count());
    EXPECT_EQ(0, model.Cursor());
    EXPECT_EQ(10, model.options.step);
    model.start.firstPlayer = W;
    model.start.boardSize.SetSquare(9);
    model.Restart();
    EXPECT_EQ(W, model.turnOrder.NextColour());
    EXPECT_EQ(9, model.position.size.x);
    EXPECT_FALSE(model.IsLegal(Move::At(10, 1))) << "beyond the 9-line board";
}

/*
 * Checks how boards turn points into array cells and back. IntBoard stores the points column by
 * column, sends pairs outside the board to one off-board cell and has separate cells for the
 * special moves, while ByteBoard marks a set of points. Setup stones, move lists or text diagrams
 * go in, and the result is mostly compared in the same form.
 */
#include <gtest/gtest.h>

#include "BoardDiagram.h"
#include "model/rules/ByteBoard.h"
#include "model/rules/IntBoard.h"
#include "model/rules/Orientation.h"
#include "model/rules/SetupStones.h"

// A point goes to cell (x - 1) * 19 + y - 1, so (2, 1) gives 19 and (19, 19) gives 360.
TEST(IntBoard, CellsFollowTheLinearIndex)
{
    EXPECT_EQ(0, IntBoard::CellAt(1, 1));
    EXPECT_EQ(18, IntBoard::CellAt(1, 19));
    EXPECT_EQ(19, IntBoard::CellAt(2, 1));
    EXPECT_EQ(360, IntBoard::CellAt(19, 19));
    EXPECT_EQ(361, IntBoard::CellAt(0, 1));
    EXPECT_EQ(361, IntBoard::CellAt(20, 1));
    EXPECT_EQ(362, IntBoard::CellOf(Move{Move::kPass, 0, 0}));
    EXPECT_EQ(363, IntBoard::CellOf(Move{Move::kSpecial3, 0, 0}));
    EXPECT_EQ(364, IntBoard::CellByIndex(364));
    EXPECT_EQ(361, IntBoard::CellOf(Move{Move::kNone, 3, 3}));
    for (int index = 1; index <= 361; ++index) {
        ASSERT_EQ(index - 1, IntBoard::CellByIndex(index));
    }
}

TEST(IntBoard, SetupStonesRoundTripAndStonesOffTheBoardAreDropped)
{
    SetupStones stones;
    // Black has (1, 1), (10, 2) and (19, 19). White has (1, 2), then kk, which is (20, 20) and off
    // the board, and a pass; these last two do not come back.
    stones.Load("_b1611a2jj_w1612kk00");
    IntBoard board;
    board.Clear();
    board.FromSetupStones(stones);
    EXPECT_EQ(4, board[IntBoard::kOffBoard]);
    EXPECT_EQ(0, board[362]);
    SetupStones back;
    board.ToSetupStones(back);
    EXPECT_EQ("11a2jj", back.black.Text());
    EXPECT_EQ("12", back.white.Text());
}

TEST(IntBoard, TransformFromMapsPointsAndColours)
{
    int lines = 0;
    const IntBoard source = boarddiagram::Parse(
        "X O . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n",
        &lines);
    // On five lines a right turn sends (x, y) to (6 - y, x): the X at (1, 1) goes to (5, 1) and
    // the O at (2, 1) to (5, 2). The swap then exchanges their colours.
    Orientation right;
    right.symmetry = Orientation::kRotateRight;
    right.colourSwap = true;
    IntBoard target;
    target.Clear();
    target.TransformFrom(source, right, lines);
    EXPECT_EQ(
        ". . . . O\n"
        ". . . . X\n"
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n",
        boarddiagram::Render(target, 5));

    // The eight images of a board are eight boards that each map back to the original.
    for (int s = 1; s <= 8; ++s) {
        Orientation o;
        o.symmetry = s;
        IntBoard image;
        image.Clear();
        image.TransformFrom(source, o, 5);
        Orientation back;
        // A corner stone with one neighbour of the other colour looks different in all eight
        // images, so a wrong inverse would not restore the source.
        back.symmetry = Orientation::Inverse(s);
        IntBoard again;
        again.Clear();
        again.TransformFrom(image, back, 5);
        EXPECT_EQ(source, again) << s;
    }
}

TEST(ByteBoard, ShiftDropsWhatCrossesTheEdge)
{
    ByteBoard board;
    board.Fill(0);
    board.Set(1, 5, 1);
    board.Set(19, 7, 1);
    board.Set(4, 1, 1);
    // Direction 1 is left: (1, 5) falls off, and the others become (18, 7) and (3, 1). Direction
    // 3, up, then drops (3, 1) and leaves (18, 6), written i6.
    board.Shift(1);
    EXPECT_FALSE(board.IsSet(1, 5));
    EXPECT_TRUE(board.IsSet(18, 7));
    EXPECT_FALSE(board.IsSet(19, 7));
    EXPECT_TRUE(board.IsSet(3, 1));
    board.Shift(3);
    EXPECT_EQ("i6", board.ToMoveList().Text());
    // Going down and right again brings back only (19, 7); dropped points are lost.
    board.Shift(4);
    board.Shift(2);
    EXPECT_EQ("j7", board.ToMoveList().Text());
}

TEST(ByteBoard, MoveListsListColumnByColumn)
{
    ByteBoard board;
    // The text holds (2, 1), (1, 2) and a pass. Reading back goes by column, so 12 comes before
    // 21.
    board.FromMoveList(MoveList("211200"));
    EXPECT_EQ("1221", board.ToMoveList().Text());
    EXPECT_NE(0, board.cells[ByteBoard::kOffBoard]) << "the pass lands on the off-board cell";
}

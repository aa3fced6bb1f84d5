/*
 * Checks the small value types of the rules: board size, turn order and captured stones. Values
 * out of range are mapped or dropped: square sides are clamped to 5 to 19, first colour 7 counts
 * as black, and captures for colours 0 and 3 are ignored.
 */
#include <gtest/gtest.h>

#include "model/rules/BoardSize.h"
#include "model/rules/CaptureCount.h"
#include "model/rules/TurnOrder.h"
#include "support/TestSupport.h"

TEST(BoardSize, SquareSidesAreClamped)
{
    struct Case {
        int n, expected;
    } cases[] = {{3, 5}, {5, 5}, {9, 9}, {19, 19}, {21, 19}};
    for (const Case& c : cases) {
        BoardSize size;
        size.SetSquare(c.n);
        EXPECT_EQ(c.expected, size.x);
        EXPECT_EQ(c.expected, size.y);
    }
}

TEST(BoardSize, TaggedTextRoundTripsWithNineteenAsDefault)
{
    BoardSize size;
    size.SetSquare(9);
    // The 1 after each tag is the digit count, so this is 9 by 9 and not 19 by 19.
    EXPECT_EQ("ix19iy19", size.Save());
    BoardSize loaded;
    loaded.x = 3;
    loaded.Load(size.Save());
    EXPECT_EQ(size, loaded);

    // A side missing from the text goes back to 19, although the object held 9 by 9.
    loaded.Load("");
    EXPECT_TRUE(loaded.Is19());
    // ix213 is a two-digit 13.
    loaded.Load("ix213");
    EXPECT_EQ(13, loaded.x);
    EXPECT_EQ(19, loaded.y);
}

TEST(BoardSize, ContainsLooksAtThePairOnly)
{
    BoardSize size;
    size.SetSquare(9);
    EXPECT_TRUE(size.Contains(Move::At(9, 9)));
    EXPECT_FALSE(size.Contains(Move::At(10, 1)));
    // The kind plays no part: a kNone move with the pair 1,1 is inside, and the pass is outside
    // because of its pair 0,0.
    EXPECT_TRUE(size.Contains(Move{Move::kNone, 1, 1}));
    EXPECT_FALSE(size.Contains(Move{Move::kPass, 0, 0}));
}

TEST(BoardSize, JapaneseTextNamesASquareBoardByItsLines)
{
    EXPECT_SJIS_EQ("19路盤", (BoardSize{19, 19}.JapaneseText()));
    EXPECT_SJIS_EQ("9路盤", (BoardSize{9, 9}.JapaneseText()));
    EXPECT_SJIS_EQ("19×13の碁盤", (BoardSize{19, 13}.JapaneseText()));
}

// Odd moves have the first colour and even ones the other, so move 0 gives white, 2, when black
// begins.
TEST(TurnOrder, ColourFollowsMoveNumberAndFirstColour)
{
    TurnOrder black;
    TurnOrder white;
    white.Init(StoneColor::kWhite);
    TurnOrder odd;
    odd.Init(7);
    struct Case {
        int move, blackFirst, whiteFirst;
    } cases[] = {{0, 2, 1}, {1, 1, 2}, {2, 2, 1}, {3, 1, 2}, {100, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        EXPECT_EQ(c.blackFirst, black.ColourAt(c.move));
        EXPECT_EQ(c.whiteFirst, white.ColourAt(c.move));
        EXPECT_EQ(c.blackFirst, odd.ColourAt(c.move));
    }
    // With white first, even move 4 is black's and move 5 is white's.
    white.moveNumber = 4;
    EXPECT_EQ(StoneColor::kBlack, white.CurrentColour());
    EXPECT_EQ(StoneColor::kWhite, white.NextColour());
}

TEST(CaptureCount, AddsToTheCapturingColourOnly)
{
    CaptureCount count;
    count.Add(StoneColor::kBlack, 3);
    count.Add(StoneColor::kWhite, 2);
    count.Add(0, 9);
    count.Add(3, 9);
    EXPECT_EQ(3, count.byBlack);
    EXPECT_EQ(2, count.byWhite);
    count.Clear();
    EXPECT_EQ(CaptureCount(), count);
}

/*
 * Checks the conversions between a move's kind, its x and y pair, its linear index and its written
 * forms. The expected values pin one numbering: points run column by column from 1 to 361, and
 * three special moves follow at 362 to 364. An index outside that range gives the unset move {0,
 * -1, -1}.
 */
#include <gtest/gtest.h>

#include "model/rules/Move.h"
#include "support/TestSupport.h"

TEST(Move, KindOfPairTellsPointsSpecialsAndNothing)
{
    // A pair with y 0 names a special move when x is 0, 1 or 2, while {3, 0} and {0, 5} name
    // nothing. A point needs both coordinates in 1 to 19, so {20, 1} fails on x and {1, 20} on y.
    struct Case {
        int x, y, kind;
    } cases[] = {{0, 0, 2},  {1, 0, 3},  {2, 0, 4}, {3, 0, 0},  {1, 1, 1},  {19, 19, 1},
                 {20, 1, 0}, {1, 20, 0}, {0, 5, 0}, {-1, 0, 0}, {35, 35, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(c.kind, Move::KindOfPair(c.x, c.y));
    }
}

TEST(Move, FromIndexCoversPointsSpecialsAndOutOfRange)
{
    // The index of a point is (x - 1) * 19 + y, so {1, 19} sits at 19 and the next column starts
    // with {2, 1} at 20.
    struct Case {
        int index;
        Move expected;
    } cases[] = {{1, {1, 1, 1}},     {19, {1, 1, 19}}, {20, {1, 2, 1}},  {361, {1, 19, 19}},
                 {362, {2, 0, 0}},   {363, {3, 1, 0}}, {364, {4, 2, 0}}, {0, {0, -1, -1}},
                 {365, {0, -1, -1}}, {-7, {0, -1, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.expected, Move::FromIndex(c.index));
        // The indexes 0, 365 and -7 share one unset move, so there is no way back from it and the
        // return trip is checked for set moves.
        if (c.expected.IsSet()) {
            EXPECT_EQ(c.index, Move::FromIndex(c.index).Index());
        }
    }
}

TEST(Move, SpecialMovesKeepTheirKindWhenWrittenAndRead)
{
    for (int index = Move::kPassIndex; index <= Move::kSpecial4Index; ++index) {
        SCOPED_TRACE(index);
        // Even a special move whose pair was never fixed is written with its own pair.
        Move raw{Move::kPass + index - Move::kPassIndex, 0, 0};
        // The raw pair 0, 0 is the one that belongs to the pass. Written as it stands, it would
        // make kSpecial3 and kSpecial4 read back as passes.
        EXPECT_EQ(raw.kind, Move::FromText(raw.ToText()).kind);
        EXPECT_EQ(raw.kind, Move::FromText(Move::FromIndex(index).ToText()).kind);
    }
    EXPECT_EQ("00", Move::FromIndex(362).ToText());
    EXPECT_EQ("10", Move::FromIndex(363).ToText());
    EXPECT_EQ("20", Move::FromIndex(364).ToText());
}

TEST(Move, SamePointComparesWrittenPairs)
{
    const Move pass{Move::kPass, 0, 0};
    const Move kind3Raw{Move::kSpecial3, 0, 0};
    EXPECT_FALSE(pass.SamePoint(kind3Raw));
    // The kinds differ here, but both moves are written "44", and that is what counts.
    EXPECT_TRUE(Move::At(4, 4).SamePoint(Move{Move::kNone, 4, 4}));
    EXPECT_FALSE(Move::At(4, 4).SamePoint(Move::At(4, 5)));
}

TEST(Move, TextAndDisplayForms)
{
    // Coordinates above 9 are written as letters, with a for 10 and so j for 19.
    EXPECT_EQ("jj", Move::At(19, 19).ToText());
    // Neither 36 nor -1 has a digit, and the text keeps its width of two by holding blanks.
    EXPECT_EQ("  ", (Move{Move::kPoint, 36, -1}.ToText()));
    EXPECT_EQ(Move::At(3, 4), Move::FromText("34"));
    // A text too short for a pair is read as a pass, not as an unset move.
    EXPECT_EQ(Move::kPass, Move::FromText("3").kind);

    struct Case {
        Move move;
        int x, y;
    } pairs[] = {{Move::At(3, 4), 3, 4},
                 {{Move::kPass, 0, 0}, 0, 0},
                 {{Move::kSpecial3, 0, 0}, 1, 0},
                 {{Move::kSpecial4, 0, 0}, 2, 0},
                 {{Move::kNone, 5, 5}, -1, -1}};
    for (const Case& c : pairs) {
        const Point pair = c.move.ToDisplayPair();
        EXPECT_EQ(c.x, pair.x);
        EXPECT_EQ(c.y, pair.y);
    }
}

TEST(Move, JapaneseTextWritesRowInKanji)
{
    EXPECT_SJIS_EQ("3の四", Move::At(3, 4).JapaneseText());
    EXPECT_SJIS_EQ("16の十七", Move::At(16, 17).JapaneseText());
    EXPECT_SJIS_EQ("10の十", Move::At(10, 10).JapaneseText());
    // Row 26 has no numeral to write, so the text stops after the column and its particle.
    EXPECT_SJIS_EQ("1の", (Move{Move::kPoint, 1, 26}.JapaneseText()));
}

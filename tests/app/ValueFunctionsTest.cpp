/*
 * Checks the small value functions for stone colours, data kinds, handicaps and setup stones
 * against literal expected values. The inputs include values outside the valid range, so the
 * answers to bad input are fixed as well.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/recordinfo/Handicap.h"
#include "model/info/DataKind.h"
#include "model/rules/StoneColor.h"
#include "model/view/MarkMode.h"
#include "support/TestSupport.h"

TEST(ValueFunctions, StoneColours)
{
    // Toggle swaps 1 and 2 and leaves the other values as they are; those others are no stone,
    // have an empty name and make Select give 0 instead of one of its two arguments.
    const struct {
        int colour;
        int toggled;
        bool stone;
        const char* name;
        int selected;
    } cases[] = {{0, 0, false, "", 0}, {1, 2, true, "黒", 10}, {2, 1, true, "白", 20},
                 {3, 3, false, "", 0}, {4, 4, false, "", 0},   {-1, -1, false, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        // Toggle changes its argument as well as returning the result, so it works on a copy.
        int value = c.colour;
        EXPECT_EQ(StoneColor::Toggle(value), c.toggled);
        EXPECT_EQ(value, c.toggled);
        EXPECT_EQ(StoneColor::IsStone(c.colour), c.stone);
        EXPECT_SJIS_EQ(c.name, StoneColor::Name(c.colour));
        EXPECT_EQ(StoneColor::Select(c.colour, 10, 20), c.selected);
    }
}

TEST(ValueFunctions, DataKinds)
{
    // A kind without a name, such as -5, 10 or 64, still counts as a problem; in this table just
    // 0, 2, 9 and 21 do not.
    const struct {
        int kind;
        const char* name;
        bool problem;
    } cases[] = {{0, "なし", false},  {1, "布石", true},   {2, "定石", false},
                 {6, "死活", true},   {8, "その他", true}, {9, "棋譜", false},
                 {10, "", true},      {21, "定石", false}, {31, "次の一手", true},
                 {61, "死活B", true}, {62, "死活W", true}, {63, "死活", true},
                 {-5, "", true},      {64, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_SJIS_EQ(c.name, DataKind::Name(c.kind));
        EXPECT_EQ(DataKind::IsProblem(c.kind), c.problem);
    }
}

TEST(ValueFunctions, Handicaps)
{
    EXPECT_EQ(MaxHandicapForBoardSize(9), 5);
    EXPECT_EQ(MaxHandicapForBoardSize(13), 5);
    EXPECT_EQ(MaxHandicapForBoardSize(19), 9);
    // A size between two supported ones gets no handicap at all: 15 gives 0, not a value between
    // the 5 of 13 and the 9 of 19.
    EXPECT_EQ(MaxHandicapForBoardSize(15), 0);
    EXPECT_EQ(MaxHandicapForBoardSize(0), 0);
    // Names exist for 1 to 9, where 1 means no handicap; 0 and 10 lie just outside and give an
    // empty text.
    EXPECT_SJIS_EQ("1: なし", HandicapName(1));
    EXPECT_SJIS_EQ("2: ２子", HandicapName(2));
    EXPECT_SJIS_EQ("9: ９子", HandicapName(9));
    EXPECT_SJIS_EQ("", HandicapName(0));
    EXPECT_SJIS_EQ("", HandicapName(10));
}

TEST(ValueFunctions, MarkModeTogglesSetupStonesOnly)
{
    PointCell cell;
    MarkMode::Toggle(cell, StoneColor::kBlack);
    EXPECT_EQ(cell.info.stone, StoneColor::kBlack);
    EXPECT_TRUE(cell.info.startStone);
    // The other colour replaces a setup stone in one step; the same colour again, below, takes it
    // away.
    MarkMode::Toggle(cell, StoneColor::kWhite);
    EXPECT_EQ(cell.info.stone, StoneColor::kWhite);
    MarkMode::Toggle(cell, StoneColor::kWhite);
    EXPECT_EQ(cell.info.stone, StoneColor::kEmpty);
    cell.info.stone = StoneColor::kBlack;  // a played stone
    cell.info.startStone = false;
    // On a setup stone this call would clear the point, since the colour is the same. With
    // startStone false the stone must stay.
    MarkMode::Toggle(cell, StoneColor::kBlack);
    EXPECT_EQ(cell.info.stone, StoneColor::kBlack);
}

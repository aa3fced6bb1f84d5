/*
 * Table-driven checks that among the values tried only 1 and 2 are stones, each toggling into the
 * other, and that data kinds 0, 2, 9 and 21 are not problems.
 */
#include <gtest/gtest.h>

#include "model/info/DataKind.h"
#include "model/rules/StoneColor.h"

TEST(StoneColor, TellsStonesAndTogglesOnlyStones)
{
    struct Case {
        int colour;
        bool isStone;
        int toggled;
    } cases[] = {{0, false, 0}, {1, true, 2},  {2, true, 1},
                 {3, false, 3}, {4, false, 4}, {-1, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(c.isStone, StoneColor::IsStone(c.colour));
        // Toggle writes through its argument as well as returning the result, so it gets a copy
        // and both are compared.
        int value = c.colour;
        EXPECT_EQ(c.toggled, StoneColor::Toggle(value));
        EXPECT_EQ(c.toggled, value);
    }
}

TEST(DataKind, EveryKindButNoneJosekiAndGamesIsAProblem)
{
    for (int kind : {0, 2, 9, 21}) {
        EXPECT_FALSE(DataKind::IsProblem(kind)) << kind;
    }
    for (int kind : {1, 3, 6, 10, 31, 61, 62, 63, -1}) {
        EXPECT_TRUE(DataKind::IsProblem(kind)) << kind;
    }
}

/*
 * Tests the stateless helpers of Util: choosing and finding values by one-based position, ordering
 * two ints in place, and waiting. Position 0 stands for no match, and selecting outside the list
 * gives 0.
 */
#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "foundation/values/Stopwatch.h"

namespace {

TEST(Util, SelectsAndFindsByPosition)
{
    EXPECT_EQ(30, Util::SelectOf5(3, 10, 20, 30, 40, 50));
    EXPECT_EQ(0, Util::SelectOf5(6, 10, 20, 30, 40, 50));
    EXPECT_EQ(0, Util::SelectOf2(0, 1, 2));
    EXPECT_EQ(9, Util::SelectOf9(9, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(3, Util::SelectOf3(3, 1, 2, 3));
    EXPECT_EQ(2, Util::IndexOf5(7, 1, 7, 3, 7, 5));
    EXPECT_EQ(0, Util::IndexOf6(9, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(9, Util::IndexOf9(0, 1, 2, 3, 4, 5, 6, 7, 8, 0));
    // The first argument is a condition, not a position: 2 counts as true and gives the first
    // value, 0 gives the second.
    EXPECT_EQ("a", Util::Choose(2, std::string("a"), std::string("b")));
    EXPECT_EQ(4, Util::Choose(0, 3, 4));
}

TEST(Util, IndexOfMaxBreaksTiesByFlag)
{
    EXPECT_EQ(2, Util::IndexOfMax5(3, 9, 9, 1, 2));
    // The flag lets the last of equal maxima win: 9 stands at 2 and 3, so the answer moves to 3.
    EXPECT_EQ(3, Util::IndexOfMax5(3, 9, 9, 1, 2, true));
    EXPECT_EQ(1, Util::IndexOfMax5(5, 5, 5, 5, 5));
    EXPECT_EQ(5, Util::IndexOfMax5(5, 5, 5, 5, 5, true));
    EXPECT_EQ(5, Util::IndexOfMax5(-3, -2, -9, -1, 0));
}

TEST(Util, OrdersPairs)
{
    int a = 5;
    int b = 2;
    Util::OrderPair(a, b);
    EXPECT_EQ(2, a);
    EXPECT_EQ(5, b);
    Util::OrderPair(a, b);
    EXPECT_EQ(2, a);
    Util::Swap(a, b);
    EXPECT_EQ(5, a);
    EXPECT_EQ(2, b);
}

TEST(Util, BusyWaitLetsTheTimePass)
{
    Stopwatch watch;
    watch.Start();
    Util::BusyWait(5);
    EXPECT_GE(watch.Elapsed().value, 5);
    Util::PumpMessages();  // no window system in a test: returns at once
}

}  // namespace

/*
 * Tests IntSorter, which leaves the keys where they are and produces an order of one-based
 * positions. Results are compared with literal orders and with a reference order from the shared
 * sorter support. Equal keys must keep their earlier order in both directions, which is also what
 * lets repeated sorts on one sorter build up a sort by several columns.
 */
#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "SorterTestSupport.h"
#include "foundation/containers/IntSorter.h"

namespace {

std::vector<int> SortedOrder(const std::vector<int>& keys, bool ascending)
{
    return sortertest::SortedOrder<IntSorter>(keys, ascending);
}

using sortertest::ReferenceOrder;

TEST(IntSorter, EqualKeysKeepTheirOrderInBothDirections)
{
    EXPECT_EQ((std::vector<int>{4, 2, 1, 3}), SortedOrder({30, 5, 30, 1}, true));
    // Descending is not the ascending result reversed: both 30s still come out as 1, 3.
    EXPECT_EQ((std::vector<int>{1, 3, 2, 4}), SortedOrder({30, 5, 30, 1}, false));
    EXPECT_EQ((std::vector<int>{1, 2}), SortedOrder({0, 0}, true));
    EXPECT_EQ((std::vector<int>{2, 1}), SortedOrder({12345, 7}, true));
    EXPECT_TRUE(SortedOrder({}, true).empty());
}

TEST(IntSorter, SortsNegativeAndTenDigitKeys)
{
    // Negative keys with more digits than the largest key, and keys whose digit pairs need
    // powers of ten beyond 32 bits.
    const std::vector<std::vector<int>> tables = {
        {5, -123456, 3, -7, 0, -123455},
        {1999999999, 999999999, 2000000000, 123456789, 1000000000},
        {INT_MAX, INT_MIN, 0, -1, 1, INT_MIN + 1, INT_MAX - 1, -2147483000},
        {-100, -99, -1, 100, 99, -10000, 10000, -100},
    };
    for (const std::vector<int>& keys : tables) {
        for (bool ascending : {true, false}) {
            SCOPED_TRACE(testing::PrintToString(keys) + (ascending ? " up" : " down"));
            EXPECT_EQ(ReferenceOrder(keys, ascending), SortedOrder(keys, ascending));
        }
    }
}

TEST(IntSorter, MatchesAStableSortOnManyRandomKeys)
{
    std::vector<int> keys;
    unsigned seed = 12345;
    for (int i = 0; i < 5000; ++i) {
        // A fixed seed and wrapping unsigned arithmetic give the same keys on each run.
        seed = seed * 1103515245u + 12345u;
        // Even rounds stay below 1000 to produce many equal keys, odd rounds spread over nearly
        // the whole int range; the shift keeps the value non-negative before the sign is chosen.
        int magnitude = static_cast<int>(seed >> 1) % (i % 2 == 0 ? 1000 : INT_MAX);
        keys.push_back((seed & 4) != 0 ? -magnitude : magnitude);
    }
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending);
        EXPECT_EQ(ReferenceOrder(keys, ascending), SortedOrder(keys, ascending));
    }
}

TEST(IntSorter, SortsAgainFromThePreviousOrder)
{
    // A second sort by another column keeps the first sort among its equal keys.
    IntSorter sorter;
    sorter.Resize(4);
    const int first[] = {4, 3, 2, 1};
    const int second[] = {1, 2, 1, 2};
    for (int i = 1; i <= 4; ++i) {
        sorter.Key(i) = first[i - 1];
    }
    sorter.Sort();
    for (int i = 1; i <= 4; ++i) {
        // Keys are set by original position, not by sorted place. The first sort left 4, 3, 2, 1,
        // so the positions with key 1 follow as 3, 1 and those with key 2 as 4, 2.
        sorter.Key(i) = second[i - 1];
    }
    sorter.Sort();
    EXPECT_EQ((std::vector<int>{3, 1, 4, 2}), sorter.GetOrder().Items());
}

}  // namespace

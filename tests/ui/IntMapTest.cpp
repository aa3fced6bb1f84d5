/*
 * Pins down how the integer map and the pair list number and find their entries. Positions count
 * from 1, and 0 stands for "not found" in the searches of both. The map keeps its keys in
 * ascending order, so its positions move as keys come and go, while the pair list keeps the order
 * of adding.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ui/IntMap.h"
#include "ui/canvas/IntPairList.h"

namespace {

IntMap MakeMap(const std::vector<int>& keys)
{
    IntMap map;
    for (int key : keys) {
        map.Set(key, key * 10);
    }
    return map;
}

TEST(IntMap, SetKeepsKeysAscendingAndExistingValuesUnchanged)
{
    IntMap map = MakeMap({8, 3});
    // 5 goes between 3 and 8, at position 2. Setting it again returns the same position but leaves
    // the value at 9.
    EXPECT_EQ(2, map.Set(5, 9));
    EXPECT_EQ(2, map.Set(5, 1));
    EXPECT_EQ(9, map.Find(5).value);
    ASSERT_EQ(3, map.GetCount());
    EXPECT_EQ(3, map.Get(1).key);
    EXPECT_EQ(5, map.Get(2).key);
    EXPECT_EQ(8, map.Get(3).key);
    EXPECT_EQ(4, map.Set(10, 0));
}

TEST(IntMap, FindAndRemoveOfAMissingKey)
{
    IntMap map = MakeMap({3, 5});
    EXPECT_EQ(0, map.IndexOf(4));
    EXPECT_EQ(0, map.Find(4).key);
    EXPECT_EQ(0, map.Find(4).value);
    map.Remove(4);
    EXPECT_EQ(2, map.GetCount());
    map.Remove(3);
    // With 3 gone, 5 moves from position 2 to 1.
    EXPECT_EQ(1, map.IndexOf(5));
}

TEST(IntMap, IndexRangeOfKeysBetweenTwoValues)
{
    const IntMap map = MakeMap({3, 5, 6, 8});
    struct Case {
        int a, b, first, last;
    };
    // Both ends belong to the range: 3..8 takes in all four keys, and 4..7 takes in 5 and 6, at
    // positions 2 and 3. 7..7 falls in the gap between 6 and 8 and gives 0, 0.
    const Case cases[] = {
        {4, 7, 2, 3}, {9, 12, 0, 0}, {1, 2, 0, 0}, {3, 8, 1, 4}, {6, 6, 3, 3}, {7, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        const auto range = map.IndexRange(c.a, c.b);
        EXPECT_EQ(c.first, range.first);
        EXPECT_EQ(c.last, range.second);
    }
}

TEST(IntMap, LastAtMostScansForwardAndBackward)
{
    const IntMap map = MakeMap({3, 5, 6, 8});
    EXPECT_EQ(3, map.LastAtMostFrom(6, 0));
    EXPECT_EQ(0, map.LastAtMostFrom(2, 0));
    EXPECT_EQ(4, map.LastAtMostFrom(100, 2));
    // Going back from position 4, the first key not above 4 is 3, at position 1.
    EXPECT_EQ(1, map.LastAtMostBefore(4, 4));
    EXPECT_EQ(0, map.LastAtMostBefore(2, 4));
    EXPECT_EQ(4, map.LastAtMostBefore(9, 10));  // a start past the end begins at the last pair
}

TEST(IntPairList, FindsTheFirstPairByItsFirstValue)
{
    IntPairList list;
    list.AddPair(6, 1);
    list.AddPair(3, 2);
    list.AddPair(6, 3);
    EXPECT_EQ(1, list.IndexOf(6));
    EXPECT_EQ(2, list.IndexOf(3));
    EXPECT_EQ(0, list.IndexOf(2));
    // A position past the three pairs reads as zero.
    EXPECT_EQ(0, list[4].second);
}

}  // namespace

/*
 * Checks an array of integers whose elements are numbered 1..n and which tolerates any index. The
 * tests build small arrays with Of, change them and compare the contents with a literal list. The
 * searches return positions, with 0 for "not found". The shuffle tests seed the shared random
 * generator first, since their result depends on its state.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/IntArray.h"
#include "foundation/Random.h"

namespace {

IntArray Of(std::initializer_list<int> values)
{
    IntArray a;
    for (int v : values) {
        a.Add(v);
    }
    return a;
}

TEST(IntArray, OutOfRangeReadsGiveZeroAndWritesAreForgotten)
{
    IntArray a = Of({4, 5});
    EXPECT_EQ(0, a[0]);
    EXPECT_EQ(0, a[3]);
    EXPECT_EQ(0, a[-7]);
    // Indexing hands out something assignable even outside the range, so these writes compile and
    // run. What they store must not survive: a later read outside the range would otherwise return
    // 99 or 5 instead of 0.
    a[0] = 99;  // outside 1..n
    a[3] += 5;
    EXPECT_EQ(0, a[0]);
    EXPECT_EQ(0, a[3]);
    EXPECT_EQ(0, a.GetDefault());
    EXPECT_TRUE(a.Equals(Of({4, 5})));

    IntArray empty;
    empty.MaxElement() = 12;  // no elements: the default is handed out and stays 0
    EXPECT_EQ(0, empty.MaxElement());
    EXPECT_EQ(0, empty[1]);
}

TEST(IntArray, GrowsAndShrinksByIndex)
{
    IntArray a = Of({1, 3});
    a.InsertAt(2, 2);
    a.InsertAt(9, 4);  // past the end: appended
    EXPECT_TRUE(a.Equals(Of({1, 2, 3, 4})));
    a.RemoveAt(1);
    a.RemoveAt(0);  // outside: nothing
    EXPECT_TRUE(a.Equals(Of({2, 3, 4})));
    // The count comes first, then the value; the old elements are replaced, not extended.
    a.Assign(3, 7);
    EXPECT_TRUE(a.Equals(Of({7, 7, 7})));
    a.FillSequence();
    EXPECT_TRUE(a.Equals(Of({1, 2, 3})));
    EXPECT_FALSE(a.Equals(Of({1, 2})));
    // A copy has its own elements, so the write to it must leave the source unchanged.
    IntArray copy = a;
    copy[1] = 9;
    EXPECT_EQ(1, a[1]);
}

TEST(IntArray, Searches)
{
    // Among equal maxima the first position wins: 2, not 3. For an empty array the answer is 0,
    // which cannot be confused with a position because these start at 1.
    EXPECT_EQ(2, Of({3, 7, 7}).IndexOfMax());
    EXPECT_EQ(0, IntArray().IndexOfMax());
    EXPECT_EQ(4, Of({1, 5, 2, 5}).FindLastAtLeast(5));
    EXPECT_EQ(2, Of({1, 5, 2, 5}).FindFirstGreater(4));
    // The comparison is strict: 5 is not greater than 5, so nothing is found, whereas
    // FindLastAtLeast accepts the equal value.
    EXPECT_EQ(0, Of({1, 5, 2, 5}).FindFirstGreater(5));
    EXPECT_EQ(3, Of({1, 5, 2, 5}).Find(2));
    EXPECT_EQ(0, Of({1, 5, 2, 5}).Find(9));
    EXPECT_EQ(13, Of({1, 5, 2, 5}).Sum());
    EXPECT_EQ(0, IntArray().Sum());
}

TEST(IntArray, InsertsSortedOnce)
{
    struct Case {
        int value;
        std::vector<int> expected;
    };
    // A value already present (3) is not added a second time. The others land in front, in the
    // middle or at the end, so the order holds without a new sort.
    const Case cases[] = {{4, {1, 3, 4, 5}}, {3, {1, 3, 5}}, {9, {1, 3, 5, 9}}, {0, {0, 1, 3, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IntArray a = Of({1, 3, 5});
        a.InsertSorted(c.value);
        EXPECT_EQ(c.expected, a.Items());
    }
}

TEST(IntArray, ScalesToAnExactTotal)
{
    struct Case {
        std::vector<int> before;
        int total;
        std::vector<int> expected;
    };
    // Scaling keeps the proportions and still meets the total exactly. For {2, 2, 2} and 10 the
    // exact share is 3.33; three times 3 makes 9, and the missing 1 goes to the first element. An
    // empty array stays empty, whatever the total.
    const Case cases[] = {
        {{2, 2, 2}, 10, {4, 3, 3}}, {{1, 3}, 8, {2, 6}}, {{5}, 3, {3}},
        {{0, 0, 0}, 10, {4, 3, 3}},  // nothing to scale by: shared out evenly
        {{0, 0}, 0, {0, 0}},        {{}, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        IntArray a;
        a.Items() = c.before;
        a.ScaleToTotal(c.total);
        EXPECT_EQ(c.expected, a.Items());
    }
}

TEST(IntArray, ShuffleIsAPermutation)
{
    Random::SeedWith(7);
    IntArray a;
    a.Shuffle(5);
    std::vector<int> sorted = a.Items();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), sorted);

    IntArray b = Of({9, 9, 9});
    // The old values do not matter: the three 9s give way to a permutation of 1..3.
    b.Shuffle();  // 0: the current count
    sorted = b.Items();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), sorted);
    // Lifts the values below 2 and so turns the 1 into a 2.
    b.RaiseTo(2);
    EXPECT_EQ(2, *std::min_element(b.begin(), b.end()));
}

// The shuffle takes, draw by draw, the value a plain list would give when each drawn value is
// erased from it: the same seed gives the same order, for any length.
TEST(IntArray, ShuffleDrawsAsFromAListThatLosesEachDrawnValue)
{
    for (const int n : {1, 2, 3, 7, 8, 64, 1000, 1025, 4099}) {
        SCOPED_TRACE(n);
        Random::SeedWith(11 + n);
        std::vector<int> pool(n);
        std::iota(pool.begin(), pool.end(), 1);
        std::vector<int> expected;
        for (int i = 1; i <= n; ++i) {
            // The range shrinks with the pool. With n = 3 and draws 2, 2, 1 the list 1 2 3 gives
            // 2, then 3 from the remaining 1 3, then 1.
            const int r = Random::OneTo(n - i + 1);
            expected.push_back(pool[r - 1]);
            pool.erase(pool.begin() + (r - 1));
        }
        // The same seed again, so that Shuffle receives the same draws as the loop above. It must
        // also ask for them with the same ranges in the same order, or the two results drift
        // apart.
        Random::SeedWith(11 + n);
        IntArray a;
        a.Shuffle(n);
        EXPECT_EQ(expected, a.Items());
    }
}

}  // namespace

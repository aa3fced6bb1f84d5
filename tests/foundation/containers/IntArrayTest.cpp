#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/Random.h"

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
    a.Assign(3, 7);
    EXPECT_TRUE(a.Equals(Of({7, 7, 7})));
    a.FillSequence();
    EXPECT_TRUE(a.Equals(Of({1, 2, 3})));
    EXPECT_FALSE(a.Equals(Of({1, 2})));
    IntArray copy = a;
    copy[1] = 9;
    EXPECT_EQ(1, a[1]);
}

TEST(IntArray, Searches)
{
    EXPECT_EQ(2, Of({3, 7, 7}).IndexOfMax());
    EXPECT_EQ(0, IntArray().IndexOfMax());
    EXPECT_EQ(4, Of({1, 5, 2, 5}).FindLastAtLeast(5));
    EXPECT_EQ(2, Of({1, 5, 2, 5}).FindFirstGreater(4));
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
    b.Shuffle();  // 0: the current count
    sorted = b.Items();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), sorted);
    b.RaiseTo(2);
    EXPECT_EQ(2, *std::min_element(b.begin(), b.end()));
}

// The same seed gives the same order, for any length, and every order of four values comes up
// about equally often: a shuffle that swaps with any element, or never leaves one in place,
// favours some orders.
TEST(IntArray, ShuffleRepeatsForTheSameSeedAndGivesEveryOrderAlike)
{
    for (const int n : {1, 2, 3, 64, 1000, 4099}) {
        SCOPED_TRACE(n);
        Random::SeedWith(11 + n);
        IntArray a;
        a.Shuffle(n);
        Random::SeedWith(11 + n);
        IntArray b;
        b.Shuffle(n);
        EXPECT_EQ(a.Items(), b.Items());
        std::vector<int> sorted = a.Items();
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(n);
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(all, sorted);
    }

    Random::SeedWith(5);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 24000;
    for (int run = 0; run < kRuns; ++run) {
        IntArray a;
        a.Shuffle(4);
        ++seen[a.Items()];
    }
    EXPECT_EQ(seen.size(), 24u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, kRuns / 24, 150);  // about five standard deviations
    }
}

// Steps taken one at a time, as a game deals its problems: the elements stepped are a random
// choice of the array's values, never moved by a later step, and every value is as likely
// first.
TEST(IntArray, ShuffleStepsChooseFromTheValuesLeft)
{
    Random::SeedWith(3);
    IntArray a = Of({10, 20, 30, 40, 50, 60});
    a.ShuffleStep(1);
    a.ShuffleStep(2);
    const std::vector<int> first = {a[1], a[2]};
    a.ShuffleStep(3);
    a.ShuffleStep(4);
    EXPECT_EQ(first, (std::vector<int>{a[1], a[2]}));
    std::vector<int> sorted = a.Items();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{10, 20, 30, 40, 50, 60}));

    // The last element and indexes outside the array take no draw.
    Random::SeedWith(9);
    const int next = Random::OneTo(1000);
    Random::SeedWith(9);
    a.ShuffleStep(6);
    a.ShuffleStep(0);
    a.ShuffleStep(7);
    EXPECT_EQ(Random::OneTo(1000), next);

    std::map<int, int> firsts;
    for (int run = 0; run < 3000; ++run) {
        IntArray b = Of({7, 8, 9});
        b.ShuffleStep(1);
        ++firsts[b[1]];
    }
    EXPECT_EQ(firsts.size(), 3u);
    for (const auto& [value, count] : firsts) {
        EXPECT_NEAR(count, 1000, 100);
    }
}

}  // namespace

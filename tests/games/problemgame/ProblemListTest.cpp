#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/Random.h"
#include "games/problemgame/ProblemList.h"

namespace {

IntArray Candidates()
{
    IntArray a;
    for (int v : {5, 9, 12, 20, 31}) {
        a.Add(v);
    }
    return a;
}

std::vector<int> DataIndexes(ProblemList& list)
{
    std::vector<int> indexes;
    for (int i = 1; i <= list.GetCount(); ++i) {
        indexes.push_back(list.Dealt(i).dataIndex);
    }
    return indexes;
}

}  // namespace

// The problems are the first candidates in order, or a random choice without repetition; a
// count beyond the candidates is cut to them.
TEST(ProblemList, DealsTheFirstCandidatesOrARandomChoice)
{
    const struct {
        int count;
        bool random;
        int expectedCount;
    } cases[] = {{3, false, 3}, {9, false, 5}, {0, false, 0}, {-1, true, 0},
                 {3, true, 3},  {5, true, 5},  {9, true, 5}};
    Random::SeedWith(17);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.random ? " random" : " in order"));
        ProblemList list;
        list.Deal(Candidates(), c.count, c.random);
        ASSERT_EQ(list.GetCount(), c.expectedCount);
        std::vector<int> indexes = DataIndexes(list);
        const std::vector<int> all = Candidates().Items();
        if (!c.random) {
            EXPECT_EQ(indexes, std::vector<int>(all.begin(), all.begin() + c.expectedCount));
            continue;
        }
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end());
        for (int index : indexes) {
            EXPECT_NE(std::find(all.begin(), all.end(), index), all.end()) << index;
        }
        for (int i = 1; i <= list.GetCount(); ++i) {
            EXPECT_EQ(list[i].attempted + list[i].correct + list[i].correctMoves, 0);
        }
    }
}

// A problem's record, once shown (the pane shows the coming ones), stays the same when later
// problems are drawn, and a new deal starts afresh.
TEST(ProblemList, ARecordOnceDrawnStays)
{
    Random::SeedWith(23);
    ProblemList list;
    list.Deal(Candidates(), 5, true);
    const int second = list.Dealt(2).dataIndex;
    const int first = list[1].dataIndex;
    list.Dealt(1).attempted = 1;
    list.Dealt(5);
    EXPECT_EQ(list[1].dataIndex, first);
    EXPECT_EQ(list[2].dataIndex, second);
    EXPECT_EQ(list[1].attempted, 1);
    EXPECT_EQ(list.Dealt(9).dataIndex, 0);  // outside the list: the default element

    list.Deal(Candidates(), 2, false);
    EXPECT_EQ(DataIndexes(list), (std::vector<int>{5, 9}));
    EXPECT_EQ(list[1].attempted, 0);
}

/*
 * Tests OutlineItemList, a flat list of rows whose tree shape comes only from each row's level and
 * the order of the rows. A row's descendants are the deeper rows directly after it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/OutlineItemList.h"

namespace {

OutlineItemList Outline(const std::vector<std::pair<int, bool>>& rows)
{
    OutlineItemList list;
    for (const auto& [level, open] : rows) {
        OutlineItem item;
        item.Set(level, "row", false, open);
        list.Add(item);
    }
    return list;
}

TEST(OutlineItemList, RowsUnderAClosedRowAreHidden)
{
    OutlineItemList list = Outline({{0, true},
                                    {1, false},
                                    {2, false},  // hidden: row 2 is closed
                                    {1, false},
                                    {0, false},
                                    {1, false},  // hidden: row 5 is closed
                                    {0, false}});
    IntArray visible;
    // The leftover 42 must vanish: VisibleIndexes replaces the array's contents.
    visible.Add(42);
    list.VisibleIndexes(visible);
    // Row 4 returns to the level of closed row 2, which ends the hidden stretch.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 7}), visible.Items());
}

TEST(OutlineItemList, HasChildrenLooksAtTheNextRow)
{
    OutlineItemList list = Outline({{0, true}, {1, false}, {1, false}});
    // Row 2 is one level deeper than row 1, which makes it a child.
    EXPECT_TRUE(list.HasChildren(1));
    EXPECT_FALSE(list.HasChildren(2));
    EXPECT_FALSE(list.HasChildren(3));  // the last row
    EXPECT_FALSE(list.HasChildren(0));  // the default row against row 1 at the same level
    list.Clear();
    EXPECT_FALSE(list.HasChildren(1));
}

}  // namespace

/*
 * Checks that a point is matched to the right listed rectangle and a menu item to its command id,
 * and what a miss gives in both.
 */
#include <gtest/gtest.h>

#include "ui/canvas/HitList.h"
#include "ui/controls/MenuItem.h"

namespace {

Rect MakeRect(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

TEST(HitList, OverlappingRectanglesGiveTheFirstListed)
{
    HitList hits;
    hits.AddEntry(MakeRect(0, 0, 9, 9), 100);
    hits.AddEntry(MakeRect(5, 5, 20, 20), 200);
    struct Case {
        int x, y, index;
    };
    // Right and bottom edges count as inside: 9,9 still hits entry 1 and 20,20 entry 2, while 21,5
    // lies one pixel too far right and gives 0.
    const Case cases[] = {{7, 7, 1}, {9, 9, 1}, {10, 10, 2}, {20, 20, 2}, {21, 5, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Point p;
        p.Set(c.x, c.y);
        EXPECT_EQ(c.index, hits.IndexAt(p));
    }
    // Index 0, the result of a miss, can still be read.
    EXPECT_EQ(0, hits[0].value);
}

TEST(MenuItemList, FindsByCommandIdOrGivesTheDefault)
{
    MenuItemList items;
    MenuItem item;
    item.Set(true, 31, "コピー");
    items.Add(item);
    item.Set(false, 32, "貼付");
    items.Add(item);
    EXPECT_EQ("貼付", items.Find(32).text);
    EXPECT_EQ(0, items.Find(32).enabled);
    EXPECT_EQ(0, items.Find(99).commandId);
    EXPECT_EQ("", items.Find(99).text);
}

}  // namespace

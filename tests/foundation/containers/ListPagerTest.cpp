/*
 * Tests ListPager, the scrolling arithmetic of a list shown a page at a time. Its fields are plain
 * state that the tests set directly: total and pageSize describe the list, top is the first
 * visible item, and cursor and extent describe the selection. Items count from 1, and cursor 0
 * means there is no current item. Moving the cursor aligns top to a page start, while line steps
 * and EnsureVisible can leave it between pages.
 */
#include <gtest/gtest.h>

#include "foundation/containers/ListPager.h"

namespace {

ListPager Pager(int total, int pageSize, int top = 1, int cursor = 1, int extent = 1)
{
    ListPager pager;
    pager.total = total;
    pager.pageSize = pageSize;
    pager.top = top;
    pager.cursor = cursor;
    pager.extent = extent;
    return pager;
}

TEST(ListPager, PagesThroughSixtyItemsByTwentyFive)
{
    ListPager pager = Pager(60, 25);
    pager.SetCursor(30);
    // Pages start at 1, 26 and 51, and item 30 lies on the second.
    EXPECT_EQ(26, pager.top);
    EXPECT_EQ(30, pager.cursor);
    EXPECT_EQ(3, pager.PageCount());

    pager.ScrollPages(1);
    EXPECT_EQ(51, pager.top);
    EXPECT_FALSE(pager.CanPageDown());  // 60 - 25 < 51
    EXPECT_FALSE(pager.PageDown());
    EXPECT_EQ(51, pager.top);
    EXPECT_TRUE(pager.PageUp());
    EXPECT_EQ(26, pager.top);

    // The upper limit is the start of the last page, 51, not 60 - 25 + 1 = 36; a value below it,
    // such as 40, is not aligned.
    EXPECT_EQ(51, pager.ClampTop(80));
    EXPECT_EQ(1, pager.ClampTop(-3));
    EXPECT_EQ(40, pager.ClampTop(40));
    // The result tells whether top changed, and it is already 26.
    EXPECT_FALSE(pager.SetTop(26));
    EXPECT_TRUE(pager.SetTop(80));
    EXPECT_EQ(51, pager.top);
}

TEST(ListPager, CursorStaysInsideTheList)
{
    ListPager pager = Pager(40, 25, 26);
    pager.SelectVisibleRow(30);
    // Row 30 counted from top 26 would be item 26 + 30 - 1 = 55, so the cursor stops at 40.
    EXPECT_EQ(40, pager.cursor);
    pager.SelectVisibleRow(-40);
    EXPECT_EQ(1, pager.cursor);

    pager.SetCursor(99);
    EXPECT_EQ(40, pager.cursor);
    EXPECT_EQ(26, pager.top);
    EXPECT_EQ(15, pager.VisibleRowOfCursor());
    EXPECT_TRUE(pager.IsCursorVisible());
}

TEST(ListPager, SelectionEndIsPulledBackIntoTheList)
{
    struct Case {
        int cursor, extent, total, expectedExtent;
    };
    const Case cases[] = {
        {3, -4, 60, -1},  // end -2 becomes 1
        {58, 6, 60, 3},   // end 63 becomes 60
        {10, 5, 60, 5},   // inside: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor * 100 + c.extent);
        ListPager pager = Pager(c.total, 25, 1, c.cursor, c.extent);
        pager.ClampSelection();
        // The end is cursor + extent - 1: 58 + 6 - 1 = 63 is past 60, so the extent shrinks to 3.
        EXPECT_EQ(c.expectedExtent, pager.extent);
    }
}

TEST(ListPager, EmptyListOrZeroPageSizeNeverDividesByZero)
{
    ListPager empty = Pager(0, 25, 5, 3);
    empty.SetCursor(7);
    EXPECT_EQ(1, empty.top);
    EXPECT_EQ(0, empty.cursor);
    EXPECT_EQ(1, empty.ClampTop(30));
    empty.EnsureVisible(true);
    EXPECT_GE(empty.top, 0);

    // A window that is not laid out yet has room for no rows.
    ListPager unsized = Pager(60, 0, 1, 1);
    unsized.SetCursor(30);
    EXPECT_EQ(1, unsized.top);
    EXPECT_EQ(0, unsized.cursor);
    unsized.AlignTop(30);
    EXPECT_EQ(30, unsized.top);
    // For counting pages, a page size of 0 is treated as one row.
    EXPECT_EQ(60, unsized.PageCount());
    EXPECT_EQ(60, unsized.ClampTop(80));
    unsized.ScrollPages(3);
    EXPECT_EQ(30, unsized.top);
}

TEST(ListPager, EnsureVisibleFollowsTheCursor)
{
    ListPager below = Pager(100, 20, 1, 45);
    below.EnsureVisible(true);
    // 45 - 20 + 1 = 26.
    EXPECT_EQ(26, below.top);  // the cursor becomes the last visible row

    ListPager above = Pager(100, 20, 50, 12);
    above.EnsureVisible(true);
    EXPECT_EQ(12, above.top);

    ListPager pastEnd = Pager(30, 20, 40, 45);
    pastEnd.EnsureVisible(false);
    // The top comes from the list's end here, 30 - 20 + 1 = 11, which still fills the window.
    EXPECT_EQ(11, pastEnd.top);
}

TEST(ListPager, LineStepsStopAtTheEnds)
{
    ListPager pager = Pager(3, 2, 1);
    EXPECT_FALSE(pager.LineUp());
    EXPECT_TRUE(pager.LineDown());
    EXPECT_TRUE(pager.LineDown());
    EXPECT_FALSE(pager.LineDown());
    // Line steps go on until the last item is at the top, even though the second row is then
    // empty.
    EXPECT_EQ(3, pager.top);
    EXPECT_TRUE(pager.CanScrollPages(-1));
    EXPECT_FALSE(pager.CanScrollPages(1));
}

}  // namespace

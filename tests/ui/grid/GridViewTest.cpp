/*
 * Checks what a GridView makes of a GridSheet: which rows and columns are laid out in a pixel
 * area, how far scrolling may go and what lies under a given pixel. The sheet holds the selection,
 * the frozen area and the first cell; the view holds the layout computed from them. After a scroll
 * or a change to the sheet, Build has to run again before the layout is questioned. Rows here are
 * 20 pixels high, columns 60 wide and the row header 30.
 */
#include <vector>

#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "ui/grid/GridSheet.h"
#include "ui/grid/GridView.h"

namespace {

class GridViewFixture : public testing::Test {
protected:
    // The view keeps a pointer to the fixture's sheet, so later changes to the sheet need only
    // another Build. Right and bottom belong to the area: a height of 50 means 51 pixels.
    void Build(int width, int height)
    {
        view.sheet = &sheet;
        view.area = Rect{0, 0, width, height};
        view.Build();
    }

    std::vector<int> RowIndexes() const
    {
        std::vector<int> indexes;
        for (const LayoutEntry& e : view.layout.rows) {
            indexes.push_back(e.index);
        }
        return indexes;
    }

    GridSheet sheet;
    GridView view;
};

}  // namespace

TEST_F(GridViewFixture, RowsOfASmallArea)
{
    sheet.SetDataArea(100, 5);
    Build(400, 50);
    EXPECT_EQ(RowIndexes(), (std::vector<int>{0, 1, 2}));
    // Entries are counted from 1, so this is row 2, cut off by the end of the area. It is laid
    // out, but the last visible cell is row 1, the last to fit whole.
    EXPECT_EQ(view.layout.rows[3].position, 40);
    EXPECT_EQ(view.LastVisibleCell().y, 1);
    EXPECT_EQ(view.PageSizes().y, 2);
    EXPECT_EQ(view.layout.fixedRows, 1);
    // Six columns are the row header and the five data columns, which need 30 + 5 * 60 = 330 of
    // the 400 pixels.
    EXPECT_EQ(view.layout.cells.size(), view.layout.rows.GetCount() * 6u);
}

TEST_F(GridViewFixture, FrozenRowsStayAboveTheScrolledOnes)
{
    sheet.SetDataArea(100, 5);
    sheet.View().frozen = Rect{0, 1, 0, 2};
    sheet.View().firstCell = Point{1, 10};
    Build(400, 110);
    EXPECT_EQ(RowIndexes(), (std::vector<int>{0, 1, 2, 10, 11, 12}));
    // The header counts as fixed along with the two frozen rows.
    EXPECT_EQ(view.layout.fixedRows, 3);
    EXPECT_TRUE(view.IsVisible(11, 1));
    EXPECT_FALSE(view.IsVisible(5, 1));
    // Below the header and the frozen rows 51 pixels are left: rows 10 and 11 fit whole.
    EXPECT_EQ(sheet.VisibleRowCount(111), 2);
    EXPECT_EQ(sheet.VisibleRows(111).Items(), (std::vector<int>{1, 2, 10, 11}));
}

TEST_F(GridViewFixture, ScrollingIsClampedToTheDataArea)
{
    sheet.SetDataArea(100, 30);
    Build(400, 200);  // 9 rows of 20 below the header fit in 200 - 19 pixels
    // The end is clamped so that the last rows fill the area: nine whole rows give 100 - 9 + 1 =
    // 92. Six columns fit beside the row header, which gives 30 - 6 + 1 = 25. Values below 1
    // become 1.
    struct Case {
        int row, column;
        Point first;
    } cases[] = {
        {0, 0, Point{1, 1}},
        {40, 2, Point{2, 40}},
        {500, 1, Point{1, 92}},
        {-3, 999, Point{25, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        view.ScrollTo(c.row, c.column);
        EXPECT_EQ(sheet.View().firstCell, c.first);
    }
    EXPECT_FALSE(view.ScrollTo(1, 25));  // unchanged
    EXPECT_TRUE(view.ScrollBy(1, 0));
}

TEST_F(GridViewFixture, EnsureVisibleBringsTheMovingCornerIntoView)
{
    sheet.SetDataArea(100, 30);
    Build(400, 200);
    sheet.SetSelection(30, 2, false, false);
    EXPECT_TRUE(view.EnsureVisible(true, true));
    // The scroll has moved the first cell, but LastVisibleCell answers from the layout, which is
    // still the old one until this call.
    view.Build();
    EXPECT_EQ(view.LastVisibleCell().y, 30);
    sheet.SetSelection(5, 2, false, false);
    EXPECT_TRUE(view.EnsureVisible(true, true));
    EXPECT_EQ(sheet.View().firstCell.y, 5);
    view.Build();
    sheet.SetSelection(5, 12, false, false);
    EXPECT_FALSE(view.EnsureVisible(true, false));  // only vertical scrolling allowed
    EXPECT_TRUE(view.EnsureVisible(true, true));
    view.Build();
    EXPECT_TRUE(view.IsVisible(5, 12));
}

TEST_F(GridViewFixture, HitsAndResizeHotSpots)
{
    sheet.SetDataArea(100, 30);
    Build(400, 200);
    // Columns: header 0..29, column 1 30..89, column 2 90..149.
    struct Case {
        Point pixel;
        Point cell;
        // 0 means no edge. Column edges react only in the header row and row edges only in the
        // header column.
        int columnEdge;
        int rowEdge;
    } cases[] = {
        {Point{35, 25}, Point{1, 1}, 0, 0},
        {Point{92, 5}, Point{2, 0}, 1, 0},     // 3 pixels right of column 1's edge (89)
        {Point{93, 5}, Point{2, 0}, 0, 0},     // 4 pixels: no hot spot
        {Point{89, 30}, Point{1, 1}, 0, 0},    // inside a data row never
        {Point{29, 5}, Point{0, 0}, 0, 0},     // the row header's own edge
        {Point{10, 40}, Point{0, 2}, 0, 1},    // row 1 ends at 39
        {Point{398, 199}, Point{0, 0}, 0, 0},  // far from both headers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x << "," << c.pixel.y);
        // Point{0, 0} marks cases in which only the hot spots are checked.
        if (c.cell != Point{0, 0}) {
            EXPECT_EQ(view.HitTest(c.pixel), c.cell);
        }
        EXPECT_EQ(view.ColumnResizeHit(c.pixel), c.columnEdge);
        EXPECT_EQ(view.RowResizeHit(c.pixel), c.rowEdge);
    }
    EXPECT_EQ(view.CellRect(2, 3), (Rect{150, 40, 209, 59}));
    EXPECT_EQ(view.ColumnPosition(2), 90);
    // Row 99 has no entry in the layout, so it has no position.
    EXPECT_EQ(view.RowPosition(99), -1);
}

TEST_F(GridViewFixture, WholeRowSelectionsMarkTheirHeaderCells)
{
    sheet.SetDataArea(100, 3);
    sheet.SetSelection(2, 0, false, true);
    Build(400, 200);
    // Cell counts from 1 on both axes: 3 is row 2, after the header and row 1, and column 1 is the
    // row header.
    EXPECT_TRUE(view.layout.Cell(3, 1).selected);  // row 2's header
    EXPECT_TRUE(view.layout.Cell(3, 4).selected);
    EXPECT_FALSE(view.layout.Cell(2, 2).selected);
    EXPECT_EQ(view.layout.Cell(3, 1).text, "2");
}

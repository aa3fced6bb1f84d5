/*
 * Checks how a grid of equal cells turns pixels and cell numbers into places. Pixels, columns,
 * rows and cell indexes count from 1 and a cell's right and bottom edges belong to it, so cells 10
 * wide cover 1 to 10, then 11 to 20. The tests share one way of building a grid and then compare
 * counts, cells and rectangles.
 */
#include <gtest/gtest.h>

#include "ui/controls/FixedGrid.h"

namespace {

FixedGrid MakeGrid(int areaWidth, int areaHeight, int cellWidth, int cellHeight)
{
    FixedGrid grid;
    grid.area.Set(1, 1, areaWidth, areaHeight);
    grid.cellSize.Set(cellWidth, cellHeight);
    return grid;
}

TEST(FixedGrid, FindsTheCellUnderAPixel)
{
    const FixedGrid grid = MakeGrid(35, 40, 10, 8);
    struct Case {
        int x, y, column, row;
    };
    // Pixel 35 gives (35 - 1) / 10 + 1 = 4, although just 3 whole columns fit.
    const Case cases[] = {
        {0, 0, 1, 1},  // truncation toward zero keeps pixel 0 in the first cell
        {1, 1, 1, 1}, {10, 8, 1, 1}, {11, 9, 2, 2}, {35, 40, 4, 5},  // the area is not consulted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const Point p = grid.CellAt(c.x, c.y);
        EXPECT_EQ(c.column, p.x);
        EXPECT_EQ(c.row, p.y);
    }
}

TEST(FixedGrid, CountsWholeCellsAndNumbersThemRowByRow)
{
    const int h = 8;
    const FixedGrid grid = MakeGrid(35, 40, 10, h);
    EXPECT_EQ(3, grid.ColumnCount());
    EXPECT_EQ(5, grid.RowCount());
    // With 3 columns, index 4 wraps to column 1 of row 2.
    const Rect fourth = grid.CellRectOfIndex(4);
    EXPECT_EQ(1, fourth.left);
    EXPECT_EQ(h + 1, fourth.top);
    EXPECT_EQ(10, fourth.right);
    EXPECT_EQ(2 * h, fourth.bottom);
    const Rect third = grid.CellRectOfIndex(3);
    EXPECT_EQ(21, third.left);
    EXPECT_EQ(30, third.right);
}

TEST(FixedGrid, CellRectAtCoversThePixel)
{
    const FixedGrid grid = MakeGrid(35, 40, 10, 8);
    Point p;
    p.Set(17, 9);
    const Rect r = grid.CellRectAt(p);
    EXPECT_TRUE(r.ContainsPoint(p));
    EXPECT_EQ(11, r.left);
    EXPECT_EQ(9, r.top);
}

TEST(FixedGrid, SetColumnMakesOneColumnOfCells)
{
    FixedGrid grid;
    grid.SetColumn(100, 20);
    EXPECT_EQ(1, grid.ColumnCount());
    EXPECT_EQ(5, grid.RowCount());
    EXPECT_EQ(3, grid.CellAt(1, 41).y);
}

TEST(FixedGrid, ZeroCellSizeDoesNotDivideByZero)
{
    const FixedGrid grid = MakeGrid(35, 40, 0, 0);
    // A zero size counts as 1, hence 35 columns.
    EXPECT_EQ(35, grid.ColumnCount());
    EXPECT_EQ(1, grid.CellAt(1, 1).x);
    // No result is checked: returning without a crash is the point.
    grid.CellRectOfIndex(3);
}

}  // namespace

/*
 * Checks how a pixel rectangle is divided among a range of cells numbered from the second
 * rectangle. Boundary a lies after the first a cells, and a cell's rectangle runs between two
 * neighbouring boundaries.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ui/draw/ScaleMap.h"

namespace {

Rect MakeRect(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

void ExpectRect(const Rect& r, int l, int t, int right, int b)
{
    EXPECT_EQ(l, r.left);
    EXPECT_EQ(t, r.top);
    EXPECT_EQ(right, r.right);
    EXPECT_EQ(b, r.bottom);
}

TEST(ScaleMap, ColumnBoundariesEndExactlyOnTheRightPixel)
{
    ScaleMap map;
    map.Init(MakeRect(0, 0, 99, 49), MakeRect(1, 1, 4, 2));
    // 100 pixels over 4 columns give steps of 25; the last boundary would be 100 but is held to
    // the right pixel, 99.
    const double expected[] = {0, 25, 50, 75, 99};
    for (int a = 0; a <= 4; ++a) {
        SCOPED_TRACE(a);
        EXPECT_DOUBLE_EQ(expected[a], map.ColumnX(a));
    }
    EXPECT_DOUBLE_EQ(0, map.RowY(0));
    EXPECT_DOUBLE_EQ(25, map.RowY(1));
    EXPECT_DOUBLE_EQ(49, map.RowY(2));
}

TEST(ScaleMap, BoundaryOutsideTheRangeGivesTheLeftEdge)
{
    ScaleMap map;
    map.Init(MakeRect(10, 20, 109, 69), MakeRect(1, 1, 4, 2));
    // Four columns have boundaries 0 to 4, so 5 and -3 both fall back to the left edge, 10.
    EXPECT_DOUBLE_EQ(10, map.ColumnX(5));
    EXPECT_DOUBLE_EQ(10, map.ColumnX(-3));
    EXPECT_DOUBLE_EQ(20, map.RowY(3));
}

TEST(ScaleMap, NeighbouringCellsShareTheirBoundaryPixel)
{
    ScaleMap map;
    map.Init(MakeRect(0, 0, 99, 49), MakeRect(1, 1, 4, 2));
    ExpectRect(map.CellRect(2, 4), 75, 25, 99, 49);
    ExpectRect(map.CellRect(1, 1), 0, 0, 25, 25);
    ExpectRect(map.CellRect(1, 2), 25, 0, 50, 25);
}

TEST(ScaleMap, InvertedCellRangeDoesNotDivideByZero)
{
    ScaleMap map;
    // From 5 to 4 is 4 - 5 + 1 = 0 cells, a zero divisor if used as it is.
    map.Init(MakeRect(0, 0, 99, 49), MakeRect(5, 5, 4, 4));
    EXPECT_TRUE(std::isfinite(map.ColumnScale()));
    EXPECT_TRUE(std::isfinite(map.RowScale()));
}

}  // namespace

/*
 * Tests the small geometry and colour values. Rect and Range include both of their ends, so a
 * length is the difference plus one, and most checks here turn on that. RectList and PointList
 * count from 1 and answer 0 when nothing is found. Color packs three channels into one value and
 * differs by method in how it treats numbers outside 0 to 255.
 */
#include <gtest/gtest.h>

#include "foundation/containers/Point.h"
#include "foundation/containers/Range.h"
#include "foundation/containers/Rect.h"
#include "foundation/text/FieldSpan.h"
#include "foundation/values/Color.h"
#include "foundation/values/SystemColors.h"

namespace {

// Shorthand for expected values, in the order left, top, right, bottom.
Rect R(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

TEST(Rect, IncludesBothCorners)
{
    Rect r = R(0, 0, 9, 4);
    EXPECT_EQ(10, r.Width());
    EXPECT_EQ(5, r.Height());
    EXPECT_EQ(5, r.MinSide());
    EXPECT_TRUE(r.Contains(9, 4));
    EXPECT_FALSE(r.Contains(10, 4));
    EXPECT_FALSE(r.Contains(-1, 0));
    EXPECT_TRUE(r.ContainsRect(R(2, 1, 9, 4)));
    EXPECT_FALSE(r.ContainsRect(R(2, 1, 10, 4)));
    EXPECT_EQ((Point{10, 5}), r.Size());
}

TEST(Rect, CentresAndIntersects)
{
    // The spare width is 10 - 4 = 6, so the left edge is 3 and the right edge 3 + 4 - 1 = 6.
    EXPECT_EQ(R(3, 4, 6, 5), R(0, 0, 9, 9).CenterSize(4, 2));
    EXPECT_EQ(R(-2, -2, 11, 11), R(0, 0, 9, 9).CenterSize(14, 14));  // sticks out both sides
    Rect a = R(0, 0, 9, 9);
    a.Intersect(R(5, 5, 20, 20));
    EXPECT_EQ(R(5, 5, 9, 9), a);
}

TEST(Rect, MovesAndShrinks)
{
    Rect r = R(10, 20, 30, 40);
    EXPECT_EQ(R(12, 23, 28, 37), r.Inset(2, 3));
    EXPECT_EQ(R(11, 22, 27, 36), r.InsetMargins(R(1, 2, 3, 4)));
    // The child's coordinates are relative to the parent's top left corner: 10 + 5 = 15 and 20 + 7
    // = 27.
    EXPECT_EQ(R(15, 27, 19, 29), r.MapChild(R(5, 7, 9, 9)));
    EXPECT_EQ((Point{1, 2}), r.ToLocal(Point{11, 22}));
    // The first argument moves the edge down and the second moves it right: x is 10 + 1, and y
    // runs from 22 to 42.
    EXPECT_EQ(R(11, 22, 11, 42), r.LeftEdge(2, 1));
    EXPECT_EQ(R(30, 20, 30, 40), r.RightEdge(0, 0));
    EXPECT_EQ(R(10, 21, 30, 21), r.TopEdge(1, 0));
    EXPECT_EQ(R(10, 40, 30, 40), r.BottomEdge(0, 0));
    // Both band offsets count from the left edge: 10 + 2 = 12 and 10 + 5 = 15.
    EXPECT_EQ(R(12, 20, 15, 40), r.ColumnBand(2, 5));
    EXPECT_EQ(R(10, 22, 30, 25), r.RowBand(2, 5));
    Rect m = r;
    m.MoveToOrigin();
    EXPECT_EQ(R(0, 0, 20, 20), m);
    // Takes y before x: -5 pulls the top up and 30 pushes the right edge out.
    m.ExtendToYX(-5, 30);
    EXPECT_EQ(R(0, -5, 30, 20), m);
    m.Inflate(1);
    EXPECT_EQ(R(-1, -6, 31, 21), m);
    m.DeflateEdges(1, 2, 3, 4);
    EXPECT_EQ(R(0, -4, 28, 17), m);
    Rect n = R(9, 9, 1, 1);
    n.Normalize();
    EXPECT_EQ(R(1, 1, 9, 9), n);
    Rect built;
    EXPECT_EQ(R(1, 2, 3, 4), built.Init(1, 2, 3, 4));
    Rect e;
    e.SetByEdges(1, 2, 3, 4);
    // The arguments are top, bottom, left, right, unlike the order of Set and Init.
    EXPECT_EQ(R(3, 1, 4, 2), e);
    EXPECT_TRUE(e.IsAllAtLeast(1));
    EXPECT_FALSE(e.IsAllAtLeast(2));
}

TEST(RectList, FindsTheFirstContainingRectangle)
{
    RectList list;
    list.Add(R(0, 0, 9, 9));
    list.Add(R(5, 5, 20, 20));
    // The point lies in both rectangles; the one added first wins.
    EXPECT_EQ(1, list.IndexAt(Point{5, 5}));
    EXPECT_EQ(2, list.IndexAt(Point{15, 5}));
    EXPECT_EQ(0, list.IndexAt(Point{21, 5}));
}

TEST(Point, SizesRatiosAndText)
{
    EXPECT_EQ("-3,12", (Point{-3, 12}).ToString());
    // A zero second coordinate gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(0.0, (Point{5, 0}).Ratio());
    EXPECT_DOUBLE_EQ(2.5, (Point{5, 2}).Ratio());
    Point size{19, 19};
    EXPECT_TRUE(size.ContainsOneBased(19, 1));
    EXPECT_FALSE(size.ContainsOneBased(0, 1));
    EXPECT_TRUE(size.ContainsZeroBased(0, 19));
    Point p{-5, 50};
    p.Clamp(0, 0, 10, 10);
    EXPECT_EQ((Point{0, 10}), p);
    // Subtracts this point from the argument: 4 - 1 = 3 and 3 - 10 = -7.
    EXPECT_EQ((Point{3, -7}), (Point{1, 10}).Difference(Point{4, 3}));
}

TEST(PointList, AddsUniqueAndIgnoresWritesOutsideTheList)
{
    PointList list;
    list.AddUnique(1, 2);
    list.AddUnique(3, 4);
    list.AddUnique(1, 2);
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(2, list.Find(3, 4));
    EXPECT_EQ(0, list.Find(4, 3));
    list[0].Set(9, 9);  // outside 1..n: lands nowhere
    list[3].Set(8, 8);
    EXPECT_EQ((Point{0, 0}), list[0]);
    EXPECT_EQ((Point{0, 0}), list.Get(3));
    EXPECT_EQ(2, list.GetCount());
}

TEST(Color, PacksAndClampsChannels)
{
    Color c;
    c.Set(300, 0, 0);
    // Set keeps the low eight bits, 300 - 256 = 44, whereas AddClamped stops at 0 and 255.
    EXPECT_EQ(44, c.Red());
    c.Set(200, 100, 0);
    c.AddClamped(100, -300, 0);
    EXPECT_EQ(255, c.Red());
    EXPECT_EQ(0, c.Green());
    EXPECT_EQ(0, c.Blue());
    c.Set(1, 2, 3);
    EXPECT_EQ(0x00030201u, c.value);

    Color black;
    Color white;
    white.Set(255, 255, 255);
    Color mid = black.Interpolate(white, 0.5);
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(127, mid.Red());
    EXPECT_EQ(127, mid.Green());
    EXPECT_EQ(127, mid.Blue());

    Color b;
    b.Set(100, 0, 255);
    b.BlendToward(200, 255, 0, 0.5);
    EXPECT_EQ(150, b.Red());
    EXPECT_EQ(127, b.Green());
    EXPECT_EQ(127, b.Blue());
    b.BlendToward(255, 255, 255, 2.0);  // overshoot is clamped
    EXPECT_EQ(255, b.Red());
}

TEST(Color, ButtonFaceFollowsTheSystemColour)
{
    Color c;
    c.SetButtonFace();
    EXPECT_EQ(SystemColors::ButtonFace(), c.value);
}

TEST(RangeAndSpan, InclusiveBounds)
{
    Range single;
    single.SetSingle(3);
    EXPECT_EQ(1, single.Length());
    Range r{5, 1};
    // Reversed bounds contain nothing until Normalize swaps them.
    EXPECT_FALSE(r.Contains(3));
    r.Normalize();
    EXPECT_TRUE(r.Contains(3));
    EXPECT_TRUE(r.Contains(5));
    EXPECT_EQ(5, r.Length());
    EXPECT_EQ(5, (FieldSpan{3, 3}).End());
}

}  // namespace

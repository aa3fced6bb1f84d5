#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardScene.h"

namespace {

Rect MakeRect(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

}  // namespace

TEST(BoardGeometry, EveryPixelOfACellMapsBackToItsPoint)
{
    struct Case {
        int size;
        int width;
        int height;
        bool coordinates;
        bool margin;
    };
    const Case cases[] = {
        {19, 400, 400, true, true}, {19, 361, 300, false, true}, {19, 777, 801, true, false},
        {13, 250, 260, true, true}, {9, 120, 120, false, false}, {7, 500, 350, true, true},
    };
    for (const Case& c : cases) {
        for (const double aspect : {0.0, BoardDisplaySettings::kRealCellAspect}) {
            SCOPED_TRACE(testing::Message() << c.size << " lines " << c.width << "x" << c.height
                                            << " aspect " << aspect);
            BoardScene scene;
            scene.ownPosition.size.SetSquare(c.size);
            scene.ownSettings.showCoordinates = c.coordinates;
            scene.ownSettings.marginOn = c.margin;
            scene.ownSettings.cellAspect = aspect;
            BoardGeometry g;
            g.Layout(MakeRect(0, 0, c.width, c.height), scene);
            for (int x = 1; x <= c.size; ++x) {
                for (int y = 1; y <= c.size; ++y) {
                    const Point centre = g.PointCentre(Point{x, y});
                    ASSERT_TRUE(g.Contains(centre)) << x << "," << y;
                    ASSERT_EQ(g.PixelToPoint(centre), (Point{x, y}));
                    const Point line{g.ColumnX(x), g.RowY(y)};
                    ASSERT_EQ(g.PixelToPoint(line), (Point{x, y}));
                    // The first and last pixels of the cell as it is drawn, where the cell size
                    // has a fraction that the drawing truncates.
                    const Point first = g.PointToPixel(Point{x, y});
                    const Point next = g.PointToPixel(Point{x + 1, y + 1});
                    ASSERT_EQ(g.PixelToPoint(first), (Point{x, y})) << x << "," << y;
                    ASSERT_EQ(g.PixelToPoint(Point{next.x - 1, next.y - 1}), (Point{x, y}))
                        << x << "," << y;
                }
            }
            // Beside the grid (where the cells keep their shape) nothing maps to a point.
            const Point before = g.PointToPixel(Point{1, 1});
            EXPECT_FALSE(g.Contains(Point{before.x - 1, before.y}));
            EXPECT_FALSE(g.Contains(Point{before.x, before.y - 1}));
        }
    }
}

// A damaged record can carry any board side: the board is drawn as the default board, never
// with a side of 0 to divide by.
TEST(BoardGeometry, SidesOutOfRangeAreDrawnAsTheDefaultBoard)
{
    const Point sides[] = {{0, 0}, {0, 19}, {19, 0}, {-5, 9}, {4, 4}, {20, 19}, {1000, 1000}};
    for (const Point& side : sides) {
        SCOPED_TRACE(testing::Message() << side.x << " x " << side.y);
        BoardScene scene;
        scene.ownPosition.size.x = side.x;
        scene.ownPosition.size.y = side.y;
        BoardGeometry g;
        g.Layout(MakeRect(0, 0, 200, 200), scene);
        EXPECT_EQ(19, g.columns);
        EXPECT_EQ(19, g.rows);
        EXPECT_GT(g.CellWidth(), 1.0);
        EXPECT_GT(g.CellHeight(), 1.0);
        EXPECT_EQ(g.PixelToPoint(g.PointCentre(Point{19, 19})), (Point{19, 19}));
    }
}

// A real board's cells are a little taller than wide; the grid keeps that shape in any
// drawing, takes all the room one way and sits in the middle the other way.
TEST(BoardGeometry, CellsKeepARealBoardsShapeWhateverTheDrawing)
{
    struct Case {
        const char* name;
        int width;
        int height;
        bool coordinates;
        Rect window;
    };
    const Case cases[] = {
        {"the general game's board", 684, 635, false, MakeRect(1, 1, 19, 19)},
        {"the record game's board", 608, 665, false, MakeRect(1, 1, 19, 19)},
        {"the editor's saved picture", 612, 700, true, MakeRect(1, 1, 19, 19)},
        {"a wide strip", 1000, 300, true, MakeRect(1, 1, 19, 19)},
        {"a problem's corner", 150, 150, false, MakeRect(10, 1, 19, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene scene;
        scene.ownSettings.showCoordinates = c.coordinates;
        scene.ownSettings.visibleArea = c.window;
        BoardGeometry g;
        g.Layout(MakeRect(0, 0, c.width - 1, c.height - 1), scene);
        EXPECT_NEAR(g.CellHeight() / g.CellWidth(), 1.07, 1e-9);
        const Point first = g.PointToPixel(Point{c.window.left, c.window.top});
        const Point end = g.PointToPixel(Point{c.window.right + 1, c.window.bottom + 1});
        const int spareLeft = first.x - g.margin - g.rowBand;
        const int spareRight = c.width - g.margin - end.x;
        const int spareTop = first.y - g.margin - g.band;
        const int spareBottom = c.height - g.margin - end.y;
        EXPECT_GE(std::min({spareLeft, spareRight, spareTop, spareBottom}), 0);
        EXPECT_LE(std::abs(spareLeft - spareRight), 2);
        EXPECT_LE(std::abs(spareTop - spareBottom), 2);
        EXPECT_LE(std::min(spareLeft + spareRight, spareTop + spareBottom), 1);
    }
}

TEST(BoardGeometry, BandAndMarginFollowTheSettings)
{
    BoardScene scene;
    scene.ownSettings.cellAspect = 0;  // cells stretched to the drawing
    scene.ownSettings.showCoordinates = 1;
    scene.ownSettings.coordinateWidth = 20;
    BoardGeometry g;
    g.Layout(MakeRect(0, 0, 399, 399), scene);
    EXPECT_EQ(g.margin, 5);  // 400 / 80
    EXPECT_EQ(g.band, 20);
    // The left band holds a row numeral of two kanji at the labels' size (12 pixels high, 5
    // wide on average: a kanji 10) with 2 pixels beside it.
    EXPECT_EQ(g.LabelHeight(), 12);
    EXPECT_EQ(g.rowBand, 24);
    EXPECT_DOUBLE_EQ(g.CellWidth(), (400 - 10 - 24) / 19.0);
    EXPECT_EQ(g.PointToPixel(Point{1, 1}), (Point{29, 25}));
    EXPECT_FALSE(g.Contains(Point{28, 100}));
    EXPECT_TRUE(g.Contains(Point{29, 100}));

    scene.scalePercent = 150;
    g.Layout(MakeRect(0, 0, 399, 399), scene);
    EXPECT_EQ(g.band, 30);
    scene.printing = 1;
    g.Layout(MakeRect(0, 0, 999, 999), scene);
    EXPECT_EQ(g.band, 40);  // a twenty-fifth of the width on paper
}

TEST(BoardGeometry, GridLinesStopAtTheOutermostLineOnlyWhereTheBoardEnds)
{
    BoardScene scene;
    scene.ownSettings.cellAspect = 0;
    scene.ownSettings.marginOn = 0;
    BoardGeometry g;
    g.Layout(MakeRect(0, 0, 189, 189), scene);  // 10 pixels a cell
    EXPECT_EQ(g.GridExtent(), MakeRect(5, 5, 186, 186));

    scene.ownSettings.visibleArea = MakeRect(6, 1, 19, 14);
    g.Layout(MakeRect(0, 0, 139, 139), scene);
    const Rect e = g.GridExtent();
    EXPECT_EQ(e.left, 0);      // the board goes on to the left
    EXPECT_EQ(e.top, 5);       // row 1 is the edge
    EXPECT_EQ(e.right, 136);   // column 19 is the edge
    EXPECT_EQ(e.bottom, 140);  // the board goes on below
}

TEST(BoardGeometry, VisibleAreaIsCutToTheBoard)
{
    BoardScene scene;
    scene.ownPosition.size.SetSquare(9);
    BoardGeometry g;
    g.Layout(MakeRect(0, 0, 99, 99), scene);
    EXPECT_EQ(g.visibleArea, MakeRect(1, 1, 9, 9));

    scene.ownSettings.autoViewArea = 1;  // small boards are always shown whole
    g.Layout(MakeRect(0, 0, 99, 99), scene);
    EXPECT_EQ(g.visibleArea, MakeRect(1, 1, 9, 9));

    scene.ownSettings.autoViewArea = 0;
    scene.ownSettings.visibleArea = MakeRect(12, 12, 19, 19);  // nothing of it on the board
    g.Layout(MakeRect(0, 0, 99, 99), scene);
    EXPECT_EQ(g.visibleArea, MakeRect(1, 1, 9, 9));
}

TEST(BoardGeometry, AutomaticWindowPicksTheCornerOfTheContent)
{
    struct Case {
        Rect used;
        Rect expected;
    };
    const Case cases[] = {
        {MakeRect(12, 1, 19, 8), MakeRect(10, 1, 19, 10)},
        {MakeRect(8, 12, 19, 19), MakeRect(6, 6, 19, 19)},
        {MakeRect(1, 1, 6, 7), MakeRect(1, 1, 10, 10)},
        {MakeRect(1, 1, 12, 11), MakeRect(1, 1, 14, 14)},
        {MakeRect(2, 13, 8, 19), MakeRect(1, 10, 10, 19)},
        {MakeRect(2, 8, 12, 19), MakeRect(1, 6, 14, 19)},
        {MakeRect(11, 11, 19, 19), MakeRect(10, 10, 19, 19)},
        {MakeRect(1, 1, 19, 19), MakeRect(1, 1, 19, 19)},  // the whole board
        {MakeRect(3, 3, 16, 8), MakeRect(1, 1, 19, 19)},   // too wide for a corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used.ToLocal(Point{0, 0}).ToString());
        BoardGeometry g;
        g.AutoViewArea(c.used);
        EXPECT_EQ(g.visibleArea, c.expected);
    }
}

TEST(BoardGeometry, AutomaticWindowFollowsTheShownOrientation)
{
    BoardScene scene;
    scene.ownSettings.autoViewArea = 1;
    scene.ownSettings.userOrientation.symmetry = 8;  // left and right exchanged
    scene.ownPosition.points.CellOf(Move::kPoint, 3, 3).info.stone = 1;
    scene.ownPosition.points.CellOf(Move::kPoint, 5, 4).info.stone = 2;
    BoardGeometry g;
    g.Layout(MakeRect(0, 0, 199, 199), scene);
    EXPECT_EQ(g.visibleArea, MakeRect(10, 1, 19, 10));
}

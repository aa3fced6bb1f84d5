#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "model/rules/Orientation.h"
#include "support/TestSupport.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"

using boardtest::IsBoardColour;
using boardtest::IsDark;
using boardtest::IsLight;

namespace {

Rgb PixelOf(const OffscreenBitmap& picture, const Point& p)
{
    return picture.DC().GetPixel(p.x, p.y);
}

// The share of the pixels near the point's centre (a square of 0.6 cells, clear of the
// stone's edge) that pass the test: most of them show the stone even with a number on it.
template <typename Test>
double ShareNearCentre(const OffscreenBitmap& picture, const BoardGeometry& g, const Point& point,
                       Test test)
{
    const int d = static_cast<int>(g.CellWidth() * 0.3);
    const int cx = g.ColumnX(point.x);
    const int cy = g.RowY(point.y);
    int hits = 0;
    int all = 0;
    for (int y = cy - d; y <= cy + d; ++y) {
        for (int x = cx - d; x <= cx + d; ++x) {
            hits += test(PixelOf(picture, Point{x, y})) ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(hits) / all;
}

// The pixels of the point's cell that pass the test.
template <typename Test>
int CountInCell(const OffscreenBitmap& picture, const BoardGeometry& g, const Point& point,
                Test test)
{
    const Rect r = g.PointRect(point);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            n += test(PixelOf(picture, Point{x, y})) ? 1 : 0;
        }
    }
    return n;
}

// Checks every point of the position in the picture: stones by their colour as shown, empty
// points by the board colour.
void ExpectStonesWhereTheyBelong(const OffscreenBitmap& picture, const BoardGeometry& g,
                                 const BoardScene& scene)
{
    const Orientation& o = scene.Settings().userOrientation;
    const int n = scene.GetPosition().size.x;
    int stones = 0;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const PointCell& cell = scene.GetPosition().points.CellOf(Move::kPoint, x, y);
            const Move shown = o.TransformPoint(n, Move::At(x, y), true);
            const Point p = shown.ToDisplayPair();
            const int colour = o.TransformColour(cell.info.stone);
            // Numbers and the last-move mark cover part of a stone, never the board colour.
            const double least = cell.flags.lastMove ? 0.15 : 0.3;
            if (colour == 1) {
                ASSERT_GT(ShareNearCentre(picture, g, p, IsDark), least)
                    << "black " << x << "," << y;
                ASSERT_LT(ShareNearCentre(picture, g, p, IsBoardColour), 0.1);
                ++stones;
            } else if (colour == 2) {
                ASSERT_GT(ShareNearCentre(picture, g, p, IsLight), least)
                    << "white " << x << "," << y;
                ASSERT_LT(ShareNearCentre(picture, g, p, IsBoardColour), 0.1);
                ++stones;
            } else if (!cell.HasContent(false)) {
                ASSERT_GT(ShareNearCentre(picture, g, p, IsBoardColour), 0.45)
                    << "empty point " << x << "," << y;
            }
        }
    }
    EXPECT_GT(stones, 50);
}

}  // namespace

TEST(BoardRenderer, RealGameStonesLandOnTheirPointsInEveryOrientationAndSize)
{
    BoardScene scene;
    boardtest::PlayGame(scene.ownPosition, 120);
    scene.ownSettings.showMoveNumbers = 1;
    scene.ownSettings.showCoordinates = 1;
    for (int size : {250, 420, 640}) {
        for (int symmetry = 1; symmetry <= 8; ++symmetry) {
            for (bool swap : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << size << " px, symmetry " << symmetry << (swap ? " swapped" : ""));
                scene.ownSettings.userOrientation.symmetry = symmetry;
                scene.ownSettings.userOrientation.colourSwap = swap;
                OffscreenBitmap picture;
                BoardGeometry g;
                boardtest::Render(scene, size, size, picture, g, true);
                ExpectStonesWhereTheyBelong(picture, g, scene);
            }
        }
    }
}

TEST(BoardRenderer, DrawnStonesLandOnTheirPointsToo)
{
    BoardScene scene;
    boardtest::PlayGame(scene.ownPosition, 90);
    scene.ownSettings.bitmapStones = 0;
    for (int symmetry : {1, 3, 6}) {
        SCOPED_TRACE(symmetry);
        scene.ownSettings.userOrientation.symmetry = symmetry;
        OffscreenBitmap picture;
        BoardGeometry g;
        boardtest::Render(scene, 380, 380, picture, g, false);
        ExpectStonesWhereTheyBelong(picture, g, scene);
    }
}

TEST(BoardRenderer, RowLabelsAreKanjiNumerals)
{
    const std::pair<int, std::string> cases[] = {
        {1, "一"},    {9, "九"},    {10, "十"},   {11, "十一"}, {19, "十九"},
        {20, "二十"}, {21, "二一"}, {25, "二五"}, {0, ""},      {26, ""},
    };
    for (const auto& [row, numeral] : cases) {
        SCOPED_TRACE(row);
        EXPECT_SJIS_EQ(numeral, BoardRenderer::RowNumeral(row));
    }
}

TEST(BoardRenderer, StarPointsAreDrawnOnlyInsideTheVisibleArea)
{
    BoardScene scene;
    scene.ownSettings.marginOn = 0;
    scene.ownSettings.visibleArea.Set(1, 1, 10, 10);
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 300, 300, picture, g, false);
    // A star point fills the pixels beside the crossing, which a bare crossing leaves alone.
    auto hasStar = [&](int x, int y) {
        return IsDark(PixelOf(picture, Point{g.ColumnX(x) + 1, g.RowY(y) + 1}));
    };
    EXPECT_TRUE(hasStar(4, 4));
    EXPECT_TRUE(hasStar(4, 10));
    EXPECT_TRUE(hasStar(10, 4));
    EXPECT_TRUE(hasStar(10, 10));
    EXPECT_FALSE(hasStar(3, 3));
    EXPECT_FALSE(hasStar(5, 5));
    EXPECT_TRUE(BoardRenderer::StarLines(8).empty());
    EXPECT_EQ(BoardRenderer::StarLines(13), (std::vector<int>{4, 10}));
}

// A stone a damaged record holds beyond its board is not drawn, even where a rotation of an
// oblong board brings its point into the grid's view: here record point 12-三 of a board of 9
// columns and 13 rows, shown on the grid's 3-十二 by the diagonal flip.
TEST(BoardRenderer, AStoneBeyondItsBoardIsNeverDrawn)
{
    BoardScene scene;
    scene.ownSettings.bitmapStones = 0;
    scene.ownSettings.userOrientation.symmetry = 6;
    scene.ownPosition.size.x = 9;
    scene.ownPosition.size.y = 13;
    scene.ownPosition.points.CellAt(Move::At(2, 5)).info.stone = 1;
    OffscreenBitmap empty;
    BoardGeometry g;
    boardtest::Render(scene, 300, 420, empty, g, false);
    scene.ownPosition.points.CellAt(Move::At(12, 3)).info.stone = 1;
    OffscreenBitmap beyond;
    boardtest::Render(scene, 300, 420, beyond, g, false);
    boardtest::SaveForInspection(beyond, "stone-beyond-its-board");
    // The stone on the board is drawn (on 5-二 as shown), the one beyond it not.
    EXPECT_TRUE(IsDark(PixelOf(beyond, g.PointCentre(Point{5, 2}))));
    EXPECT_EQ(boardtest::PixelGrid(beyond).pixels, boardtest::PixelGrid(empty).pixels);
}

TEST(BoardRenderer, ColourSwapDrawsABlackRecordStoneWhiteWithABlackNumber)
{
    BoardScene scene;
    scene.ownSettings.showMoveNumbers = 1;
    scene.ownSettings.bitmapStones = 0;
    scene.ownSettings.userOrientation.colourSwap = true;
    scene.ownPosition.PlayMove(Move::At(10, 10), 1, 7);
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 400, 400, picture, g, false);
    EXPECT_GT(ShareNearCentre(picture, g, Point{10, 10}, IsLight), 0.5);
    const Rect cell = g.PointRect(Point{10, 10});
    int dark = 0;
    for (int y = cell.top + 4; y < cell.bottom - 4; ++y) {
        for (int x = cell.left + 4; x < cell.right - 4; ++x) {
            dark += IsDark(PixelOf(picture, Point{x, y})) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 5);  // the number "7" written in black
}

TEST(BoardRenderer, MarksCandidatesAndTheLastMoveShowInTheirColours)
{
    BoardScene scene;
    scene.ownLabels.FillForType(0);  // the ten-step move evaluations
    boardtest::PlayGame(scene.ownPosition, 30);
    PointTable& points = scene.ownPosition.points;
    PointCell& candidate = points.CellOf(Move::kPoint, 10, 10);
    candidate.annotation.type = 1;
    candidate.annotation.a.code = 90;  // best move, blue
    PointCell& marked = points.CellOf(Move::kPoint, 3, 16);
    marked.mark.text = "Ａ";
    marked.mark.colour = 0x0000FF;  // red
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 500, 500, picture, g, true);
    boardtest::SaveForInspection(picture, "marks");
    scene.ownSettings.candidateLabelStyle = 1;
    OffscreenBitmap labelled;
    boardtest::Render(scene, 500, 500, labelled, g, true);
    boardtest::SaveForInspection(labelled, "marks-labelled");
    auto count = [&](const Point& p, auto test) { return CountInCell(picture, g, p, test); };
    const Color candidateColour = scene.ownLabels.moveEvaluations.ItemByCode(90).colour;
    ASSERT_EQ(candidateColour.value, MakeRgb(0, 0, 255));
    // Text is smoothed: count the pixels that are clearly of the label's blue.
    EXPECT_GT(count(Point{10, 10},
                    [](Rgb c) { return RgbBlue(c) > 180 && RgbRed(c) < 120 && RgbGreen(c) < 120; }),
              5);
    EXPECT_GT(count(Point{3, 16}, [](Rgb c) { return c == 0x0000FF; }), 5);
    const Point last = scene.ownPosition.lastMove.ToDisplayPair();
    EXPECT_GT(count(last, [](Rgb c) { return c == MakeRgb(50, 170, 50); }), 5);
}

// The candidate's ○ is drawn at twice its font's width, as a full-width character is, so that
// it comes out near round, not an upright oval, at a small board and a large one alike.
TEST(BoardRenderer, TheCandidateCircleIsNearRound)
{
    for (const int side : {640, 900}) {
        SCOPED_TRACE(side);
        BoardScene scene;
        scene.ownLabels.FillForType(0);
        scene.ownSettings.candidateLabelStyle = 1;
        PointCell& candidate = scene.ownPosition.points.CellOf(Move::kPoint, 10, 10);
        candidate.annotation.type = 1;
        candidate.annotation.a.code = 90;  // best move, blue
        OffscreenBitmap picture;
        BoardGeometry g;
        boardtest::Render(scene, side, side, picture, g, true);
        boardtest::SaveForInspection(picture, "candidate-circle-" + std::to_string(side));
        const Rect cell = g.PointRect(Point{10, 10});
        Rect ink{cell.right, cell.bottom, cell.left, cell.top};
        for (int y = cell.top; y < cell.bottom; ++y) {
            for (int x = cell.left; x < cell.right; ++x) {
                const Rgb c = PixelOf(picture, Point{x, y});
                if (RgbBlue(c) > 150 && RgbRed(c) < 120 && RgbGreen(c) < 120) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
            }
        }
        ASSERT_LE(ink.left, ink.right);
        const double across = ink.right - ink.left + 1;
        const double down = ink.bottom - ink.top + 1;
        EXPECT_GT(down, 0.5 * g.CellWidth());
        EXPECT_GE(across / down, 0.8) << across << " x " << down;
        EXPECT_LE(across / down, 1.1) << across << " x " << down;
    }
}

TEST(BoardRenderer, SelectedPointsAreHatchedAndADisabledBoardIsShaded)
{
    BoardScene scene;
    scene.ownPosition.points.CellOf(Move::kPoint, 5, 5).flags.selected = 1;
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 300, 300, picture, g, false);
    const Rect sel = g.PointRect(Point{5, 5});
    int white = 0;
    for (int x = sel.left; x < sel.right; ++x) {
        white += PixelOf(picture, Point{x, sel.top + 2}) == MakeRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(white, 0);

    scene.ownSettings.enabled = 0;
    boardtest::Render(scene, 300, 300, picture, g, false);
    int grey = 0;
    for (int x = 0; x < 300; ++x) {
        grey += PixelOf(picture, Point{x, 3}) == MakeRgb(220, 220, 220) ? 1 : 0;
    }
    EXPECT_GE(grey, 300 / 3 - 1);
}

TEST(BoardRenderer, CaptionIsDrawnOverTheBoardOnlyWhenNotBlank)
{
    BoardScene scene;
    scene.ownSettings.marginOn = 0;
    scene.ownSettings.drawGrid = 0;
    OffscreenBitmap plain;
    BoardGeometry g;
    boardtest::Render(scene, 300, 300, plain, g, false);
    scene.caption = "   ";
    OffscreenBitmap blank;
    boardtest::Render(scene, 300, 300, blank, g, false);
    EXPECT_EQ(plain.Bitmap().Pixels(), blank.Bitmap().Pixels());

    scene.caption = "第一局　加藤信－関山利一";
    OffscreenBitmap captioned;
    boardtest::Render(scene, 300, 300, captioned, g, false);
    int ink = 0;
    for (int y = 10; y < 150; ++y) {
        for (int x = 10; x < 210; ++x) {
            ink += IsDark(PixelOf(captioned, Point{x, y})) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
    // The caption's background is not filled: the board colour stays around the text.
    EXPECT_TRUE(IsBoardColour(PixelOf(captioned, Point{200, 140})));
}

TEST(BoardRenderer, ShowcaseOfARealGameIsSavedForALook)
{
    BoardScene scene;
    scene.ownLabels.FillForType(9);
    boardtest::PlayGame(scene.ownPosition, 157);
    scene.ownSettings.showCoordinates = 1;
    scene.ownSettings.showMoveNumbers = 1;
    scene.ownPosition.lastMoveCell.annotation.a.code = 90;
    scene.ownPosition.lastMoveCell.annotation.a.text = "*Lの黒を取りきる";
    scene.ownPosition.note.comment = "第1期本因坊戦 第1局";
    scene.caption = "加藤信 － 関山利一";
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 760, 760, picture, g, true);
    boardtest::SaveForInspection(picture, "showcase");
    EXPECT_TRUE(IsBoardColour(PixelOf(picture, Point{g.ColumnX(10) + 3, g.RowY(10) + 5})) ||
                scene.ownPosition.points.CellOf(Move::kPoint, 10, 10).HasStone(false));
}

TEST(BoardRenderer, SmallBoardCloseUpIsSavedForALook)
{
    const GameRecord game = boardtest::ReadRealGame("sgf/scoring/9x9-game-to-count.sgf");
    BoardScene scene;
    scene.ownPosition.size = game.game.rules.boardSize;
    scene.ownPosition.PlayMoveList(game.mainLine.Left(40), 1, 1);
    scene.ownSettings.showCoordinates = 1;
    OffscreenBitmap picture;
    BoardGeometry g;
    boardtest::Render(scene, 540, 540, picture, g, true);
    boardtest::SaveForInspection(picture, "closeup-9");
    EXPECT_EQ(g.columns, 9);
}

namespace {

// The scene drawn on a 500-pixel board before and after its stone at (10, 10) becomes the last
// move.
void RenderBeforeAndAsTheLastMove(BoardScene& scene, OffscreenBitmap& plain, OffscreenBitmap& last,
                                  BoardGeometry& g)
{
    boardtest::Render(scene, 500, 500, plain, g, false);
    scene.ownPosition.points.CellAt(Move::At(10, 10)).flags.lastMove = 1;
    boardtest::Render(scene, 500, 500, last, g, false);
}

}  // namespace

// The last move's number shows whole, in the last-move colour: no mark is drawn over it.
TEST(BoardRenderer, ANumberedLastMoveShowsItsNumberInTheMarksColour)
{
    for (const int colour : {1, 2}) {
        SCOPED_TRACE(colour == 1 ? "black" : "white");
        BoardScene scene;
        scene.ownSettings.showMoveNumbers = 1;
        scene.ownSettings.bitmapStones = 0;
        scene.ownPosition.PlayMove(Move::At(10, 10), colour, 57);
        OffscreenBitmap plain;
        OffscreenBitmap last;
        BoardGeometry g;
        RenderBeforeAndAsTheLastMove(scene, plain, last, g);
        boardtest::SaveForInspection(last, colour == 1 ? "last-move-black" : "last-move-white");
        // The number's strokes are where the plain number's are, now green.
        const Rgb stone = colour == 1 ? MakeRgb(0, 0, 0) : MakeRgb(255, 255, 255);
        const Rect cell = g.PointRect(Point{10, 10});
        int strokes = 0;
        int moved = 0;
        int green = 0;
        for (int y = cell.top + 3; y < cell.bottom - 3; ++y) {
            for (int x = cell.left + 3; x < cell.right - 3; ++x) {
                const bool inked = PixelOf(plain, Point{x, y}) != stone;
                strokes += inked ? 1 : 0;
                moved += inked != (PixelOf(last, Point{x, y}) != stone) ? 1 : 0;
                const Rgb c = PixelOf(last, Point{x, y});
                green += RgbGreen(c) > RgbRed(c) + 60 && RgbGreen(c) > RgbBlue(c) + 60 ? 1 : 0;
            }
        }
        EXPECT_GT(strokes, 20);
        EXPECT_LT(moved, strokes / 10);
        EXPECT_GT(green, strokes / 2);
    }
}

// On a board drawn a few pixels a cell (a page previewed small), a star point stays a dot
// and a stone a disc.
TEST(BoardRenderer, StarPointsStaySmallerThanStonesOnTinyBoards)
{
    for (const int size : {140, 400}) {
        SCOPED_TRACE(size);
        BoardScene scene;
        scene.ownSettings.bitmapStones = 0;
        scene.ownPosition.PlayMove(Move::At(3, 3), 1, 0);
        OffscreenBitmap picture;
        BoardGeometry g;
        boardtest::Render(scene, size, size, picture, g, false);
        auto darkIn = [&](const Point& p) { return CountInCell(picture, g, p, IsDark); };
        const int crossing = darkIn(Point{9, 9});
        const int star = darkIn(Point{10, 10}) - crossing;
        const int stone = darkIn(Point{3, 3}) - crossing;
        EXPECT_GT(star, 0);
        EXPECT_LT(star * 4, stone);
    }
}

namespace {

// The pixel positions where a line of pixels crosses a dark grid line, one per line.
std::vector<int> DarkRuns(const OffscreenBitmap& picture, Point from, Point step, int count)
{
    std::vector<int> runs;
    bool inRun = false;
    for (int i = 0; i < count; ++i) {
        const Point p{from.x + step.x * i, from.y + step.y * i};
        const bool dark = IsDark(PixelOf(picture, p));
        if (dark && !inRun) {
            runs.push_back(i);
        }
        inRun = dark;
    }
    return runs;
}

}  // namespace

// Measured on the picture: the grid's rows are 1.07 times as far apart as its columns in the
// board windows, whatever their shape.
TEST(BoardRenderer, TheDrawnGridHasCellsALittleTallerThanWide)
{
    const Point sizes[] = {{684, 635}, {608, 665}, {612, 700}};
    for (const Point size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        BoardScene scene;
        scene.ownSettings.drawGrid = 1;
        OffscreenBitmap picture;
        BoardGeometry g;
        boardtest::Render(scene, size.x, size.y, picture, g, false);
        // Across the middle of a row and down the middle of a column, clear of star points.
        const int y = (g.RowY(8) + g.RowY(9)) / 2;
        const int x = (g.ColumnX(8) + g.ColumnX(9)) / 2;
        const std::vector<int> columns = DarkRuns(picture, Point{0, y}, Point{1, 0}, size.x);
        const std::vector<int> rows = DarkRuns(picture, Point{x, 0}, Point{0, 1}, size.y);
        ASSERT_EQ(columns.size(), 19u);
        ASSERT_EQ(rows.size(), 19u);
        const double across = (columns.back() - columns.front()) / 18.0;
        const double down = (rows.back() - rows.front()) / 18.0;
        EXPECT_NEAR(down / across, 1.07, 0.01);
    }
}

// Bitmap stones are round and clean at every grid spacing, whole and fractional: from the
// tiny boards of a small preview to a board filling a large screen, with coordinates on and
// off.
TEST(BoardRenderer, BitmapStonesAreRoundAndCleanAtEverySpacing)
{
    const struct {
        int x, y, colour;
    } stones[] = {{2, 2, 1}, {4, 2, 2}, {2, 4, 2}, {4, 4, 1}};
    // Fine steps where the grid is small, coarser ones up to cells of about 145 pixels.
    std::vector<int> widths;
    for (int width = 35; width < 760; width += width < 250 ? 2 : 9) {
        widths.push_back(width);
    }
    BoardScene scene;
    int failures = 0;
    for (const bool coordinates : {false, true}) {
        scene.ownSettings.showCoordinates = coordinates ? 1 : 0;
        for (const int width : widths) {
            scene.ownPosition.Reset();
            scene.ownPosition.size = BoardSize{5, 5};
            OffscreenBitmap empty;
            BoardGeometry g;
            boardtest::Render(scene, width, width, empty, g, true);
            if (g.CellSize() < 6) {
                continue;  // the coordinate band leaves no board
            }
            for (const auto& s : stones) {
                scene.ownPosition.points.CellAt(Move::At(s.x, s.y)).info.stone = s.colour;
            }
            OffscreenBitmap picture;
            boardtest::Render(scene, width, width, picture, g, true);
            const boardtest::PixelGrid before(empty);
            const boardtest::PixelGrid drawn(picture);
            // Cells of about 12, 20, 30 and 70 pixels, kept for a look.
            if (!coordinates && (width == 71 || width == 111 || width == 161 || width == 368)) {
                boardtest::SaveForInspection(picture, "stones-" + std::to_string(width));
            }
            for (const auto& s : stones) {
                SCOPED_TRACE(testing::Message()
                             << "spacing " << g.CellWidth() << " x " << g.CellHeight()
                             << (coordinates ? ", coordinates" : "") << ", "
                             << (s.colour == 1 ? "black" : "white") << " at " << s.x << "," << s.y);
                Rect area = g.PointRect(Point{s.x, s.y});
                area.Inflate(3);
                const boardtest::StoneLook look =
                    boardtest::MeasureStone(drawn, before, area, s.colour);
                const bool round = boardtest::IsRoundAndClean(look, g.CellSize() * 3 / 5);
                EXPECT_TRUE(boardtest::IsRoundAndClean(look, g.CellSize() * 3 / 5));
                if (!round && ++failures <= 3) {
                    boardtest::SaveForInspection(
                        picture, "jagged-" + std::to_string(width) + (coordinates ? "-c" : ""));
                }
            }
        }
    }
}

// The last-move mark reads on its stone: in its own colour where that shows, else in the
// stone's plain text colour (a problem record's missing evaluation gives black).
TEST(BoardRenderer, TheLastMoveMarkReadsOnItsStone)
{
    struct Case {
        const char* name;
        int stone;
        Rgb mark;
        Rgb expected;
    };
    const Case cases[] = {
        {"black on black", 1, MakeRgb(0, 0, 0), MakeRgb(255, 255, 255)},
        {"navy on black", 1, MakeRgb(0, 0, 128), MakeRgb(255, 255, 255)},
        {"white on white", 2, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0)},
        {"green on black", 1, MakeRgb(50, 170, 50), MakeRgb(50, 170, 50)},
        {"green on white", 2, MakeRgb(50, 170, 50), MakeRgb(50, 170, 50)},
        {"black on white", 2, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene scene;
        scene.ownSettings.bitmapStones = 0;
        scene.ownSettings.lastMoveColour.value = c.mark;
        scene.ownPosition.PlayMove(Move::At(10, 10), c.stone, 94);
        OffscreenBitmap plain;
        OffscreenBitmap marked;
        BoardGeometry g;
        RenderBeforeAndAsTheLastMove(scene, plain, marked, g);
        boardtest::SaveForInspection(marked, std::string("last-move-mark-") +
                                                 (c.stone == 1 ? "black-" : "white-") +
                                                 std::to_string(c.mark));
        // Inside the stone's outline: the strokes of the mark, clearly of the expected colour.
        const Rect cell = g.PointRect(Point{10, 10});
        int changed = 0;
        int near = 0;
        for (int y = cell.top + 4; y < cell.bottom - 4; ++y) {
            for (int x = cell.left + 4; x < cell.right - 4; ++x) {
                const Rgb px = PixelOf(marked, Point{x, y});
                if (px == PixelOf(plain, Point{x, y})) {
                    continue;
                }
                ++changed;
                near += std::abs(RgbRed(px) - RgbRed(c.expected)) < 40 &&
                                std::abs(RgbGreen(px) - RgbGreen(c.expected)) < 40 &&
                                std::abs(RgbBlue(px) - RgbBlue(c.expected)) < 40
                            ? 1
                            : 0;
            }
        }
        EXPECT_GT(changed, 40);
        EXPECT_GT(near, changed / 2);
    }
}

// With coordinates on, the column numbers' band lies along the board's top edge and the row
// numerals' band along its left edge, also where the board keeps its shape in a drawing
// taller or wider than itself and sits in its middle; the labels keep a legible size. Measured
// on the pixels: from the first grid line out to the band there are only the board's margin
// and half a cell.
TEST(BoardRenderer, CoordinateBandsLieAlongTheBoardInATallOrAWideDrawing)
{
    const struct {
        const char* name;
        int width;
        int height;
        int lines;
        bool withGame;
    } cases[] = {
        {"taller", 505, 680, 19, true},       {"wider", 900, 520, 19, true},
        {"tall-9", 300, 520, 9, false},       {"wide-13", 700, 330, 13, false},
        {"just-fitting", 560, 612, 19, true}, {"small-taller", 363, 470, 19, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene scene;
        scene.ownSettings.showCoordinates = 1;
        scene.ownPosition.size.SetSquare(c.lines);
        if (c.withGame) {
            boardtest::PlayGame(scene.ownPosition, 120);
        }
        OffscreenBitmap picture;
        BoardGeometry g;
        boardtest::Render(scene, c.width, c.height, picture, g, true);
        boardtest::SaveForInspection(picture, std::string("bands-") + c.name);
        boardtest::ExpectBandsAlongTheBoard(g, scene, picture);
    }
}

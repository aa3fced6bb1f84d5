/*
 * Renders board scenes offscreen and judges the result by its pixels. PlayGame fills a position
 * from a recorded game, Render lays out and draws a scene, and PixelGrid takes the pixels out for
 * measuring. MeasureStone compares two such grids, with and without the stone, and IsRoundAndClean
 * turns the figures into a test result. Both pictures must have the same size and layout, since
 * they are compared point by point.
 */
#include "BoardTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formats/exchange/sgf/SgfReader.h"
#include "support/TestSupport.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/draw/Painter.h"

namespace boardtest {

GameRecord ReadRealGame(const std::string& relative)
{
    GameRecord record;
    SgfReader reader(testsupport::TestDataPath(relative), record);
    EXPECT_TRUE(reader.Read()) << relative;
    return record;
}

void PlayGame(Position& position, int count)
{
    // The static record is read from disk on the first call only; later calls take their moves
    // from it.
    static const GameRecord game = ReadRealGame("sgf/plain-19x19/honinbo-1941-g1.sgf");
    position.Reset();
    position.size = game.game.rules.boardSize;
    const MoveList moves = game.mainLine.Left(count);
    position.PlayMoveList(moves, 1, 1);
    position.lastMove = moves.MoveAt(moves.Count());
    position.points.CellAt(position.lastMove).flags.lastMove = 1;
}

std::string StoneFolder()
{
    return testsupport::ResourceFolder("bmp");
}

void Render(BoardScene& scene, int width, int height, OffscreenBitmap& picture,
            BoardGeometry& geometry, bool withStones, std::optional<Color> paper)
{
    // The area's right and bottom edges belong to it, so a width of 400 covers columns 0 to 400
    // and needs 401 pixels.
    picture.Create(nullptr, width + 1, height + 1);
    Painter painter;
    painter.SetDC(&picture.DC());
    Rect area;
    area.Set(0, 0, width, height);
    // The layout has to come before the stones are prepared, because they are made for the cell
    // size it works out.
    geometry.Layout(area, scene);
    const BoardDisplaySettings& s = scene.Settings();
    // What lies beside a board that keeps its shape is the page under it.
    if (!paper) {
        paper.emplace();
        paper->Set(255, 255, 255);
    }
    CellPainter(&painter, area).Fill(*paper);
    BoardRenderer renderer(CellPainter(&painter, area));
    if (withStones) {
        StoneBitmaps& stones = SharedStones();
        stones.Prepare(geometry.CellSize(), s.boardType, scene.printing != 0, s.boardColour,
                       s.printStoneMode);
        renderer.pair = &stones.pair;
    }
    renderer.scene = &scene;
    renderer.geometry = &geometry;
    renderer.Render();
    // Detaches the local painter from the DC, which belongs to the caller's picture.
    painter.SetDC(nullptr);
}

void ExpectBandsAlongTheBoard(const BoardGeometry& g, const BoardScene& scene,
                              const OffscreenBitmap& picture)
{
    testsupport::ExpectBandsAlongTheBoard(g, scene, [&picture](int x, int y) {
        Color c;
        c.value = picture.DC().GetPixel(x, y);
        return c;
    });
}

bool IsDark(Rgb c)
{
    return RgbRed(c) < 90 && RgbGreen(c) < 90 && RgbBlue(c) < 100;
}

bool IsLight(Rgb c)
{
    return RgbRed(c) > 180 && RgbGreen(c) > 180 && RgbBlue(c) > 170 &&
           std::abs(RgbRed(c) - RgbBlue(c)) < 40;
}

bool IsBoardColour(Rgb c)
{
    // The blue limit keeps this class apart from IsLight, which wants blue above 170: (220, 180,
    // 120) is board and not light.
    return RgbRed(c) > 200 && RgbGreen(c) > 170 && RgbBlue(c) < 160;
}

}  // namespace boardtest

namespace boardtest {

void SaveForInspection(const OffscreenBitmap& picture, const std::string& name)
{
    picture.Bitmap().SavePng(testsupport::PicturePath("board-" + name + ".png"));
}

}  // namespace boardtest

namespace boardtest {

namespace {

bool IsBlackStoneColour(Rgb c)
{
    // (v, v + 1, v + 5) from the darkest body to the highlight: a trace of blue, which neither
    // the grid nor a grey shadow on paper has.
    const int r = RgbRed(c);
    const int g = RgbGreen(c);
    const int b = RgbBlue(c);
    // A body pixel (20, 21, 25) passes with a difference of 5 between blue and red; a pure grey
    // has 0 and fails.
    return b - r >= 2 && b - r <= 12 && std::abs(g - r) <= 6;
}

bool IsWhiteStoneColour(Rgb c)
{
    // (v, v - 1, v - 5), never darker than a shaded rim: a trace of yellow.
    const int r = RgbRed(c);
    const int g = RgbGreen(c);
    const int b = RgbBlue(c);
    // (240, 239, 235) passes. The upper limit of 12 shuts out the board, where IsBoardColour
    // requires red above 200 and blue below 160, a gap of more than 40.
    return r - b >= 2 && r - b <= 12 && std::abs(g - r) <= 6 && r > 150;
}

bool IsForeign(Rgb c)
{
    const int r = RgbRed(c);
    const int g = RgbGreen(c);
    const int b = RgbBlue(c);
    // (100, 100, 130) counts as bluish and (100, 120, 100) as greenish; the margins let the slight
    // tints of the stones through.
    return b > r + 20 || (g > r + 12 && g > b + 12);
}

}  // namespace

PixelGrid::PixelGrid(const OffscreenBitmap& picture)
    : pixels(picture.Bitmap().Pixels()), stride(picture.Bitmap().Size().cx)
{
}

StoneLook MeasureStone(const PixelGrid& drawn, const PixelGrid& before, const Rect& area,
                       int colour)
{
    // Any colour other than 1 is measured as white.
    auto ofStone = colour == 1 ? &IsBlackStoneColour : &IsWhiteStoneColour;
    StoneLook look;
    Rect ink;
    // The rectangle starts inside out, so the first pixel found sets all four edges.
    ink.Set(area.right, area.bottom, area.left, area.top);
    double sx = 0;
    double sy = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const Rgb c = drawn.At(x, y);
            if (c == before.At(x, y)) {
                continue;
            }
            look.foreign += IsForeign(c) ? 1 : 0;
            if (ofStone(c)) {
                ++look.pixels;
                sx += x;
                sy += y;
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    // Nothing of the stone's colour was found, and the averages below would divide by zero. The
    // foreign pixels already counted are still returned.
    if (look.pixels == 0) {
        return look;
    }
    look.cx = sx / look.pixels;
    look.cy = sy / look.pixels;
    // The radius of a disc with the same area: 314 pixels give about 10. The second pass needs
    // this and the centre, so it cannot be joined with the first.
    look.radius = std::sqrt(look.pixels / 3.14159265);
    look.width = ink.right - ink.left + 1;
    look.height = ink.bottom - ink.top + 1;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const double d = std::hypot(x - look.cx, y - look.cy);
            const Rgb c = drawn.At(x, y);
            // (A highlight as white as the paper under it still belongs to the stone.)
            look.outside += c != before.At(x, y) && ofStone(c) && d > look.radius + 1.5 ? 1 : 0;
            // The margin of 1.5 pixels forgives the blended rim: with radius 10, only points
            // nearer than 8.5 can be holes and only those beyond 11.5 lie outside.
            look.holes += !ofStone(c) && d < look.radius - 1.5 ? 1 : 0;
        }
    }
    return look;
}

testing::AssertionResult IsRoundAndClean(const StoneLook& look, int least)
{
    // One pixel of difference between the sides is allowed: 21 x 20 passes and 22 x 20 fails.
    if (look.width >= least && look.height >= least && std::abs(look.width - look.height) <= 1 &&
        look.outside == 0 && look.holes == 0 && look.foreign == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "stone " << look.width << " x " << look.height << " px (at least " << least
           << "), radius " << look.radius << ", " << look.outside << " px outside its disc, "
           << look.holes << " holes, " << look.foreign << " bluish or greenish px";
}

}  // namespace boardtest

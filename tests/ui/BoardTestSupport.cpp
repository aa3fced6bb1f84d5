#include "BoardTestSupport.h"

#include <cstdlib>

#include "formats/exchange/SgfReader.h"
#include "support/TestSupport.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/BoardRenderer.h"
#include "ui/board/BoardScene.h"
#include "ui/board/StoneBitmaps.h"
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
            BoardGeometry& geometry, bool withStones)
{
    picture.Create(nullptr, width + 1, height + 1);
    Painter painter;
    painter.SetDC(&picture.DC());
    Rect area;
    area.Set(0, 0, width, height);
    geometry.Layout(area, scene);
    const BoardDisplaySettings& s = scene.Settings();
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
    painter.SetDC(nullptr);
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
    return RgbRed(c) > 200 && RgbGreen(c) > 170 && RgbBlue(c) < 160;
}

}  // namespace boardtest

namespace boardtest {

void SaveForInspection(const OffscreenBitmap& picture, const std::string& name)
{
    picture.Bitmap().SavePng(testsupport::PicturePath("board-" + name + ".png"));
}

}  // namespace boardtest

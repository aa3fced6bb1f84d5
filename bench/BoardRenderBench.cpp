// Drawing a whole board: a 19 x 19 position of a real game with numbered picture stones into a
// control-sized bitmap, as the board view does after every move, also with a comment of long
// one-line paragraphs broken into rows; and preparing the stone pictures for a new cell size, as
// every resize does.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGames.h"
#include "bench/support/BenchStones.h"
#include "model/rules/Position.h"
#include "platform/Platform.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/draw/Painter.h"

namespace {

MoveList GameMoves()
{
    return bench::ReadGame(bench::SgfPath("plain-19x19/honinbo-1941-g1.sgf")).mainLine;
}

// Lays the board out in the area and draws it, as the board view does for each position.
void Render(Painter& painter, const Rect& area, BoardScene& scene, BoardGeometry& geometry)
{
    geometry.Layout(area, scene);
    bench::Stones().Prepare(geometry.CellSize(), 1, false, scene.ownSettings.boardColour, 1);
    BoardRenderer renderer(CellPainter(&painter, area));
    renderer.pair = &bench::Stones().pair;
    renderer.scene = &scene;
    renderer.geometry = &geometry;
    renderer.Render();
}

void BM_RenderGamePosition(benchmark::State& state)
{
    Platform::EnsureApplication();
    const int size = static_cast<int>(state.range(0));
    BoardScene scene;
    scene.ownPosition.PlayMoveList(GameMoves(), 1, 1);
    scene.ownSettings.showCoordinates = 1;
    scene.ownSettings.showMoveNumbers = 1;
    scene.stones = &bench::Stones();
    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, size + 1, size + 1);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    const Rect area{0, 0, size, size};
    BoardGeometry geometry;
    for (auto _ : state) {
        Render(painter, area, scene, geometry);
    }
}
BENCHMARK(BM_RenderGamePosition)->Arg(400)->Arg(760)->Unit(benchmark::kMillisecond);

// The position with a comment of three paragraphs, each on one line as commentary from the web
// holds them, on a board that keeps two rows for its lines as the record editor's does.
void BM_RenderLongComment(benchmark::State& state)
{
    Platform::EnsureApplication();
    const int size = static_cast<int>(state.range(0));
    BoardScene scene;
    scene.ownPosition.PlayMoveList(GameMoves(), 1, 1);
    scene.ownSettings.showCoordinates = 1;
    scene.stones = &bench::Stones();
    std::string paragraph;
    for (int i = 0; i < 12; ++i) {
        paragraph += "White takes the corner first, and Black answers from the side. ";
    }
    std::string japanese;
    for (int i = 0; i < 10; ++i) {
        japanese += "黒は右辺を守らず、中央の白を攻めながら地を作る方針である。";
    }
    scene.ownPosition.note.comment = paragraph + "\r\n" + japanese + "\r\n" + paragraph;
    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, size + 1, size + 1);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    const Rect area{0, 0, size, size};
    for (auto _ : state) {
        // A fresh layout, as for a position just stepped to: nothing of the last one is kept.
        BoardGeometry geometry;
        geometry.offGridRows = 2;
        Render(painter, area, scene, geometry);
    }
}
BENCHMARK(BM_RenderLongComment)->Arg(400)->Arg(760)->Unit(benchmark::kMillisecond);

void BM_PrepareStonesForANewSize(benchmark::State& state)
{
    Platform::EnsureApplication();
    Color board;
    board.Set(230, 200, 120);
    int cell = 30;
    for (auto _ : state) {
        cell = cell == 30 ? 41 : 30;
        bench::Stones().Prepare(cell, 2, false, board,
                                1);  // transparent: recoloured pixel by pixel
    }
}
BENCHMARK(BM_PrepareStonesForANewSize)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

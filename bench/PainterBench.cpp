// Painting a grid of styled cells: fill, frame and text per cell, the way the list grid and the
// board draw. The pen, brush and font holders reuse their objects while the style stays.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Platform.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/Painter.h"

namespace {

void PaintGrid(benchmark::State& state, int mode)
{
    Platform::EnsureApplication();
    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, 800, 600);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    CellStyle style;
    style.SetDefaults();
    style.placement.SetCentred();
    style.placement.mode = mode;
    Rect area;
    area.Set(0, 0, 799, 599);
    const CellPainter grid(&painter, &style, area);
    const std::string text = "黒番 中押し勝ち";
    for (auto _ : state) {
        for (int row = 1; row <= 30; ++row) {
            for (int column = 1; column <= 8; ++column) {
                grid.GridCell(30, 8, row, column).FromStyle(text, style);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 240);
}

void BM_GridOneLine(benchmark::State& state)
{
    PaintGrid(state, TextPlacement::kOneLine);
}
BENCHMARK(BM_GridOneLine)->Unit(benchmark::kMillisecond);

void BM_GridNarrowed(benchmark::State& state)
{
    PaintGrid(state, TextPlacement::kNarrowed);
}
BENCHMARK(BM_GridNarrowed)->Unit(benchmark::kMillisecond);

// A long comment wrapped into a narrow box, as a help page or a record comment is.
void BM_WrapLongText(benchmark::State& state)
{
    Platform::EnsureApplication();
    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, 300, 2000);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    FontStyle font;
    font.SetDefaults();
    TextPlacement placement;
    placement.Enable();
    placement.mode = TextPlacement::kWrapped;
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "黒は右上の星から打ち始め、白は小目に応じた。";
    }
    Rect box;
    box.Set(0, 0, 299, 1999);
    CellPainter cell(&painter, box);
    for (auto _ : state) {
        cell.DrawTextWith(text, font, placement);
    }
}
BENCHMARK(BM_WrapLongText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

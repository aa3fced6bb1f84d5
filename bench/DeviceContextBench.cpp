// The drawing a board picture asks of a device context: the grid of lines, stones copied
// from small pictures, and move numbers as text, into a window-sized offscreen bitmap.
#include <benchmark/benchmark.h>

#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"

namespace {

constexpr int kCell = 24;
// 19 * 24 + 2 * 24 = 504 pixels a side. The grid lines lie at 24 to 456 and the last stone ends at
// 468, so the drawing stays inside the bitmap.
constexpr int kSize = 19 * kCell + 2 * kCell;

// Each benchmark makes its own before its loop, so creating the bitmaps is not timed. Members are
// destroyed in reverse order, so each context goes before the bitmap selected into it.
struct Board {
    GdiBitmap picture;
    DeviceContext dc;
    GdiBitmap stone;
    DeviceContext stoneDC;
    Board()
    {
        Platform::EnsureApplication();
        picture.Create(kSize, kSize);
        dc.SelectBitmap(&picture);
        stone.Create(kCell, kCell);
        stoneDC.SelectBitmap(&stone);
        // Filled once here, so the stone benchmark times the copying alone.
        stoneDC.FillSolidRect({0, 0, kCell, kCell}, MakeRgb(20, 20, 20));
    }
};

void BM_GridLines(benchmark::State& state)
{
    Board board;
    for (auto _ : state) {
        for (int i = 0; i < 19; ++i) {
            int at = kCell + i * kCell;
            board.dc.MoveTo(kCell, at);
            // The end is 457, one past the last crossing at 456, because a GDI line leaves out its
            // end point.
            board.dc.LineTo(kCell * 19 + 1, at);
            board.dc.MoveTo(at, kCell);
            board.dc.LineTo(at, kCell * 19 + 1);
        }
    }
    // 19 horizontal and 19 vertical lines a pass.
    state.SetItemsProcessed(state.iterations() * 38);
}
BENCHMARK(BM_GridLines);

void BM_DottedGridLines(benchmark::State& state)
{
    Board board;
    GdiPen dot;
    dot.Create(PenKind::Dot, 1, MakeRgb(90, 90, 90));
    // The pen stays selected for the whole run, so the loop pays for drawing and not for
    // selecting.
    board.dc.SelectPen(&dot);
    for (auto _ : state) {
        for (int i = 0; i < 19; ++i) {
            int at = kCell + i * kCell;
            board.dc.MoveTo(kCell, at);
            board.dc.LineTo(kCell * 19 + 1, at);
        }
    }
    state.SetItemsProcessed(state.iterations() * 19);
}
BENCHMARK(BM_DottedGridLines);

void BM_StonesCopied(benchmark::State& state)
{
    Board board;
    for (auto _ : state) {
        for (int x = 0; x < 19; ++x) {
            for (int y = 0; y < 19; ++y) {
                // The half-cell offset centres a stone on its crossing: the first covers 12 to 35,
                // around the line at 24.
                board.dc.BitBlt(kCell / 2 + x * kCell, kCell / 2 + y * kCell, kCell, kCell,
                                board.stoneDC, 0, 0, Rop::SrcCopy);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 361);
}
BENCHMARK(BM_StonesCopied);

void BM_MoveNumbers(benchmark::State& state)
{
    Board board;
    GdiFont font;
    font.Create(14, 7, FontWeight::Normal, false, false, "ＭＳ ゴシック");
    board.dc.SelectFont(&font);
    board.dc.SetBkMode(BkMode::Transparent);
    for (auto _ : state) {
        for (int n = 1; n <= 361; ++n) {
            // Numbers fill rows of 19 from the left: 18 ends row 0, 19 starts row 1, and 361 lands
            // in column 0 of row 19, at y = 456. Making the string is part of the time.
            board.dc.TextOut((n % 19) * kCell, (n / 19) * kCell, std::to_string(n));
        }
    }
    state.SetItemsProcessed(state.iterations() * 361);
}
BENCHMARK(BM_MoveNumbers);

void BM_FillAndFrameCells(benchmark::State& state)
{
    Board board;
    GdiBrush brush;
    brush.CreateSolid(MakeRgb(230, 230, 210));
    board.dc.SelectBrush(&brush);
    for (auto _ : state) {
        for (int x = 0; x < 19; ++x) {
            for (int y = 0; y < 19; ++y) {
                // The extra pixel makes neighbours share a border: cell 0 spans 0 to 25 with the
                // far edge left out, and cell 1 starts at 24.
                board.dc.Rectangle(x * kCell, y * kCell, (x + 1) * kCell + 1, (y + 1) * kCell + 1);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 361);
}
BENCHMARK(BM_FillAndFrameCells);

void BM_TextExtent(benchmark::State& state)
{
    Board board;
    GdiFont font;
    font.Create(14, 7, FontWeight::Normal, false, false, "ＭＳ Ｐゴシック");
    board.dc.SelectFont(&font);
    const std::string text = "第十期本因坊戦挑戦手合七番勝負第三局";
    int total = 0;
    for (auto _ : state) {
        for (size_t n = 2; n <= text.size(); n += 2) {
            total += board.dc.GetTextExtent(text.substr(0, n)).cx;
        }
    }
    // Using the sum keeps the compiler from dropping the measuring calls.
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * int64_t(text.size() / 2));
}
BENCHMARK(BM_TextExtent);

}  // namespace

// A window grown to 1280 x 1024 makes its buffers again at that size before it shows them.
void BM_WindowSizedBitmap(benchmark::State& state)
{
    Platform::EnsureApplication();
    GdiBitmap picture;
    DeviceContext dc;
    // Selected once, so every Create below replaces the picture while the context holds it.
    dc.SelectBitmap(&picture);
    for (auto _ : state) {
        picture.Create(1281, 1025);
        // Reads the last pixel of the 1281 x 1025 picture, as coordinates start at 0.
        benchmark::DoNotOptimize(picture.GetPixel(1280, 1024));
    }
    state.SetItemsProcessed(state.iterations() * 1281 * 1025);
}
BENCHMARK(BM_WindowSizedBitmap)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

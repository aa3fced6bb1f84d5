// One typed cell in the number input's 19 x 19 board grid with the stones shown: the cell's
// text stored as an undo step, then what the grid does after every change of its data (parse
// the 361 cells, count the errors, the fills and bolding, the stones) and one render of the
// grid with the stone picture under it. Target: one 16 ms frame.
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/text/StrUtil.h"
#include "platform/Platform.h"
#include "platform/windows/Window.h"
#include "ui/board/views/BoardGrid.h"

namespace {

constexpr int kLines = 19;

// A game's worth of entries, as a book's figure gives them: moves 1..200 on distinct points.
void FillFigure(BoardGrid& grid)
{
    int number = 1;
    for (int row = 1; row <= kLines && number <= 200; ++row) {
        for (int column = 1; column <= kLines && number <= 200; ++column) {
            if ((row + column) % 3 != 0) {
                grid.SetCellText(row, column, StrUtil::FromInt(number++));
            }
        }
    }
}

void BM_TypedCellWithStonesShown(benchmark::State& state)
{
    Platform::EnsureApplication();
    Window host;
    host.Create(nullptr, 0, PixelRect{0, 0, 560, 440}, Style::Popup);
    BoardGrid grid;
    grid.ResetDefaults(false);
    grid.SetSize(kLines, kLines);
    for (int c = 1; c <= kLines; ++c) {
        grid.SetColumn(c, "", 2, 24);
    }
    grid.parseOnChange = 1;
    grid.countOnChange = 1;
    grid.styleBlackMoves = 1;
    grid.showStones = 1;
    grid.showBoard = state.range(0) != 0 ? 1 : 0;
    grid.Create(&host, 1039, Rect{0, 0, 520, 420});
    FillFigure(grid);
    grid.Refresh();
    grid.DataChanged();
    int n = 0;
    for (auto _ : state) {
        // The same cell typed again and again: a move number, then a duplicate of move 1.
        grid.sheet->SetCellTextAt(19, 19, (++n % 2) != 0 ? "201" : "1", true);
        grid.DataChanged();
        grid.Render();
    }
    state.counters["errors"] = grid.entries.errorCount;
}
BENCHMARK(BM_TypedCellWithStonesShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Breaking one very long comment line into the rows beside a board, as a pasted log or a damaged
// file gives it: English words, Japanese prose, or one word with no place to break. The rows are
// 400 pixels wide (a board window), 100 (a small one) and 26 (the narrowest row that breaks a
// line: one double-byte character). Then the whole board laid out and drawn with such a comment,
// as the board view does when the position is shown.
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/text/StringArray.h"
#include "model/rules/Orientation.h"
#include "platform/Platform.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/draw/Painter.h"

namespace {

enum Kind { kEnglish, kJapanese, kOneWord };

// A line of about `bytes` bytes of the kind.
std::string LongLine(int kind, size_t bytes)
{
    const char* piece = "2016-03-13 12:41:07 move 78 white L11 wedge, black answers at K10. ";
    if (kind == kJapanese) {
        piece = "黒は右辺を守らず、中央の白を攻めながら地を作る方針である。";
    } else if (kind == kOneWord) {
        piece = "0123456789abcdefghijklmnopqrstuvwxyz";
    }
    std::string line;
    line.reserve(bytes + 100);
    while (line.size() < bytes) {
        line += piece;
    }
    return line;
}

const char* KindName(int kind)
{
    return kind == kEnglish ? "English" : kind == kJapanese ? "Japanese" : "one word";
}

// Args: the line's size in kilobytes, the row's width in pixels, the kind of text.
void BM_BreakOneLongLine(benchmark::State& state)
{
    Platform::EnsureApplication();
    const auto bytes = static_cast<size_t>(state.range(0)) * 1000;
    const int width = static_cast<int>(state.range(1));
    const int kind = static_cast<int>(state.range(2));
    StringArray lines;
    lines.Add(LongLine(kind, bytes));
    int rows = 0;
    for (auto _ : state) {
        const StringArray written = BoardSideTexts::Written(lines, Orientation(), width);
        rows = written.GetCount();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(std::string(KindName(kind)) + ", " + std::to_string(rows) + " rows");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BreakOneLongLine)
    ->ArgsProduct({{100, 300, 1000}, {400, 100, 26}, {kEnglish, kJapanese, kOneWord}})
    ->Unit(benchmark::kMillisecond);

// Lays out and draws a board with coordinates, two rows kept for its lines and the comment, in
// a drawing of the size: a fresh layout and drawing each time, as for a position just stepped to.
void RenderBoardWithComment(benchmark::State& state, const std::string& comment, int width,
                            int height)
{
    Platform::EnsureApplication();
    BoardScene scene;
    scene.ownSettings.bitmapStones = 0;
    scene.ownSettings.showCoordinates = 1;
    scene.ownPosition.note.comment = comment;
    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, width, height);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    const Rect area{0, 0, width - 1, height - 1};
    for (auto _ : state) {
        BoardGeometry geometry;
        geometry.offGridRows = 2;
        geometry.Layout(area, scene);
        BoardRenderer renderer(CellPainter(&painter, area));
        renderer.scene = &scene;
        renderer.geometry = &geometry;
        renderer.Render();
    }
    painter.SetDC(nullptr);
}

// A comment of one line. Args: the comment's size in kilobytes, the drawing's width in pixels
// (612 x 700 as the record game's board; 60 x 70 leaves rows narrower than a kanji, which keep
// the line whole).
void BM_RenderBoardWithHugeComment(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(1));
    RenderBoardWithComment(state, LongLine(kEnglish, static_cast<size_t>(state.range(0)) * 1000),
                           width, width * 700 / 612);
}
BENCHMARK(BM_RenderBoardWithHugeComment)
    ->Args({100, 612})
    ->Args({1000, 612})
    ->Args({1000, 60})
    ->Unit(benchmark::kMillisecond);

// The same board stepped onto a comment of many short lines, as a pasted log or an analysis
// dump gives it, against a comment of three lines and one that just fills the drawing's rows.
// Arg: the comment's lines.
void BM_RenderBoardWithManyLines(benchmark::State& state)
{
    std::string comment;
    for (int i = 1; i <= state.range(0); ++i) {
        comment += "move " + std::to_string(i) + ": black Q16 0.52, white D4 0.48\r\n";
    }
    RenderBoardWithComment(state, comment, 612, 700);
}
BENCHMARK(BM_RenderBoardWithManyLines)
    ->Arg(3)
    ->Arg(24)
    ->Arg(3000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

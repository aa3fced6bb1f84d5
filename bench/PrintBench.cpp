// Printing one figure of a real game to the PDF file that stands in for a missing printer
// (A4 at 600 dots per inch): the whole job from the start of the document to the finished
// file, with the page composed in a bitmap (stone modes 1 and 2) or drawn straight onto the
// printer (mode 3). Laying out the page's text half with long comments, and the print preview
// opened and zoomed on a comment of many lines.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include "bench/support/BenchGames.h"
#include "bench/support/BenchMemory.h"
#include "bench/support/BenchStones.h"
#include "editor/tools/PrintPreviewDialog.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/info/GameInfo.h"
#include "model/record/GameRecord.h"
#include "platform/Platform.h"
#include "platform/system/Printing.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/paper/PageTextLayout.h"
#include "ui/board/paper/RecordPrinter.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace {

void BM_PrintFigureToPdf(benchmark::State& state)
{
    Platform::EnsureApplication();
    char folder[] = "/tmp/kiyorin-print-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    TestHooks::SetPdfFolder(folder);
    TestHooks::SimulateNoPrinter(true);
    GameRecord record;
    SgfReader reader(bench::SgfPath("plain-19x19/honinbo-1941-g1.sgf"), record);
    if (!reader.Read()) {
        state.SkipWithError("the real game could not be read");
        return;
    }
    BoardScene scene;
    scene.stones = &bench::Stones();
    scene.info = &record.game;
    scene.settings->showMoveNumbers = 1;
    scene.settings->printStoneMode = static_cast<int>(state.range(0));
    scene.printHeader = 1;
    scene.ownPosition.PlayListWithOverlaps(record.mainLine, 1, 1);
    const std::string pdf = TextCodec::ToNativePath(std::string(folder) + "/棋譜印刷.pdf");
    for (auto _ : state) {
        if (!RecordPrinter(&scene).Print()) {
            state.SkipWithError("the print failed");
            break;
        }
        state.PauseTiming();
        unlink(pdf.c_str());
        state.ResumeTiming();
    }
    state.counters["overlaps"] = scene.ownPosition.overlaps.GetCount();
    TestHooks::SimulateNoPrinter(false);
    TestHooks::SetPdfFolder("");
    rmdir(folder);
}
BENCHMARK(BM_PrintFigureToPdf)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Laying out the text half of an A4 page at 600 dpi (what every preview render and every print
// does) for a position with the comment, with the header below. The page is the PDF's A4 page
// scaled by the preview's zoom, state.range(1) percent (100 when the bench gives none).
void LayOutTextHalf(benchmark::State& state, const std::string& comment)
{
    Platform::EnsureApplication();
    GameInfo info;
    info.black.name = "本因坊秀策";
    info.white.name = "井上幻庵因碩";
    info.event.name = "御城碁";
    info.result.remarks = "黒2目勝";
    BoardScene scene;
    scene.info = &info;
    scene.printEvaluation = 1;
    scene.printHeader = 1;
    scene.ownPosition.note.comment = comment;
    const PixelSize a4 = Printers::PdfPageSize();
    const int zoom = state.range(1) > 0 ? static_cast<int>(state.range(1)) : 100;
    const Rect paper = PageRenderer::PaperPage(Point{a4.cx, a4.cy}, zoom);
    const PageRenderer page(CellPainter(nullptr, paper), &scene);
    PageTextLayout layout;
    for (auto _ : state) {
        layout = page.LayOutTextHalf();
        benchmark::DoNotOptimize(layout.lines.data());
    }
    state.counters["chars"] = static_cast<double>(comment.size()) / 2;
    state.counters["percent"] = layout.percent;
    state.counters["rows"] = static_cast<double>(layout.lines.size());
}

// A comment far longer than the page holds: state.range(0) lines of commentary, each a
// paragraph that wraps into several rows.
void BM_LayOutTextHalfWithLongComment(benchmark::State& state)
{
    std::string comment;
    for (int i = 1; i <= state.range(0); ++i) {
        for (int k = 0; k < 4; ++k) {
            comment += "黒の厚みを背景に白の一団を攻める構想が明快で、";
        }
        comment += "ここが勝負所。\r\n";
    }
    LayOutTextHalf(state, comment);
}
BENCHMARK(BM_LayOutTextHalfWithLongComment)
    ->ArgsProduct({{5, 40, 3000}, {100}})
    ->Unit(benchmark::kMillisecond);

// One comment line of state.range(0) bytes (a pasted log): the rows it wraps into are all
// counted, so the cost must grow with its length, not with its square.
void BM_LayOutTextHalfWithOneHugeLine(benchmark::State& state)
{
    const std::string word = "move 123 was played at Q16 after a long think; ";
    std::string comment;
    while (comment.size() < static_cast<size_t>(state.range(0))) {
        comment += word;
    }
    LayOutTextHalf(state, comment);
}
BENCHMARK(BM_LayOutTextHalfWithOneHugeLine)
    ->ArgsProduct({{100 << 10, 1 << 20}, {40, 70, 100}})
    ->Unit(benchmark::kMillisecond);

// A comment of state.range(0) short lines ("行 N: 短い行です", a pasted list), each a row of
// its own: far more rows than the page holds at any size.
void BM_LayOutTextHalfWithManyLines(benchmark::State& state)
{
    std::string comment;
    for (int i = 1; i <= state.range(0); ++i) {
        comment += "行 " + std::to_string(i) + ": 短い行です\r\n";
    }
    LayOutTextHalf(state, comment);
}
BENCHMARK(BM_LayOutTextHalfWithManyLines)
    ->ArgsProduct({{40, 3000, 100000}, {40, 70, 100}})
    ->Unit(benchmark::kMillisecond);

// The same for a pasted table: one line of state.range(0) bytes of columns parted by tabs, each
// tab measured where it stands in its row.
void BM_LayOutTextHalfWithOneHugeTabbedLine(benchmark::State& state)
{
    const std::string entry = "123\tQ16\t黒\t0:41\t";
    std::string comment;
    while (comment.size() < static_cast<size_t>(state.range(0))) {
        comment += entry;
    }
    LayOutTextHalf(state, comment);
}
BENCHMARK(BM_LayOutTextHalfWithOneHugeTabbedLine)
    ->ArgsProduct({{100 << 10, 1 << 20}, {100}})
    ->Unit(benchmark::kMillisecond);

// The print preview of a 40-move game at move 20, whose comment is state.range(0) short lines:
// opening the dialog (every diagram built, the page drawn) and then 縮小 and 拡大 in turn, each
// drawing the page again at the other zoom.
std::string ManyLines(int64_t count)
{
    std::string comment;
    for (int64_t i = 1; i <= count; ++i) {
        comment += "行 " + std::to_string(i) + ": 短い行です\r\n";
    }
    return comment;
}

PrintData PreviewData(int64_t lines)
{
    PrintData data;
    data.setup.size.x = 19;
    data.setup.size.y = 19;
    for (int i = 0; i < 20; ++i) {
        data.setup.moves.AppendMove(Move::At(i % 19 + 1, (i * 7) % 19 + 1));
    }
    data.notes.resize(21);
    data.notes[20].comment = ManyLines(lines);
    data.info.game.black.name = "本因坊秀策";
    data.info.game.white.name = "井上幻庵因碩";
    return data;
}

void BM_PreviewOpenWithManyLines(benchmark::State& state)
{
    Platform::EnsureApplication();
    const PrintData data = PreviewData(state.range(0));
    AppEnvironment environment;
    environment.stones = &bench::Stones();
    environment.pictureOn = 0;
    for (auto _ : state) {
        TestHooks::Reset();
        PrintSettings settings;
        PrintPreviewDialog dialog;
        dialog.environment = &environment;
        dialog.settings = &settings;
        dialog.printData = data;
        double opened = 0;
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        TestHooks::OnDialogOpen(PrintPreviewDialog::kResourceId, [&](Dialog& d) {
            d.UpdateWindow();
            opened = bench::ClockSeconds(CLOCK_MONOTONIC) - start;
            d.EndDialog(DialogResult::Ok);
        });
        dialog.DoModal();
        state.SetIterationTime(opened);
    }
}
BENCHMARK(BM_PreviewOpenWithManyLines)
    ->Arg(0)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_PreviewZoomWithManyLines(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    AppEnvironment environment;
    environment.stones = &bench::Stones();
    environment.pictureOn = 0;
    PrintSettings settings;
    PrintPreviewDialog dialog;
    dialog.environment = &environment;
    dialog.settings = &settings;
    dialog.printData = PreviewData(state.range(0));
    TestHooks::OnDialogOpen(PrintPreviewDialog::kResourceId, [&](Dialog& d) {
        int button = PrintPreviewDialog::kShrinkId;
        for (auto _ : state) {
            TestHooks::ClickItem(d, button);
            d.UpdateWindow();
            button = button == PrintPreviewDialog::kShrinkId ? PrintPreviewDialog::kEnlargeId
                                                             : PrintPreviewDialog::kShrinkId;
        }
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
}
BENCHMARK(BM_PreviewZoomWithManyLines)
    ->Arg(0)
    ->Arg(100000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

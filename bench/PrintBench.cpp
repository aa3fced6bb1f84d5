// Printing one figure of a real game to the PDF file that stands in for a missing printer
// (A4 at 600 dots per inch): the whole job from the start of the document to the finished
// file, with the page composed in a bitmap (stone modes 1 and 2) or drawn straight onto the
// printer (mode 3).
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/support/BenchGames.h"
#include "bench/support/BenchStones.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/info/GameInfo.h"
#include "model/record/GameRecord.h"
#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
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
// does) for a position with the comment, with the header below.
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
    // The text area of the PDF's A4 page (4488 x 6543 pixels printable).
    const Point area{4232, 2056};
    for (auto _ : state) {
        const PageTextLayout layout = PageTextLayout::Fit(scene, 4488, area);
        benchmark::DoNotOptimize(layout.lines.data());
    }
    state.counters["chars"] = static_cast<double>(comment.size()) / 2;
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
BENCHMARK(BM_LayOutTextHalfWithLongComment)->Arg(5)->Arg(40)->Unit(benchmark::kMillisecond);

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
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

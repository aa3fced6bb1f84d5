#include <string>

#include <benchmark/benchmark.h>

#include "foundation/StringArray.h"
#include "markup/MarkupDocument.h"

namespace {

// A help file of the usual shape: a head, and pages of text lines with fonts, links and jumps.
StringArray HelpFile(int pages, int linesPerPage)
{
    StringArray lines;
    lines.Add(
        "<head><autobr value=true><window width=600 height=500>"
        "<fontbase size=8,16 color=40,100,80><title>ヘルプ</title></head>");
    for (int p = 1; p <= pages; ++p) {
        lines.Add("<page name=P" + std::to_string(p) + " lineheight=22 yohaku=10,10,10,10>");
        for (int i = 0; i < linesPerPage; ++i) {
            lines.Add(
                "<font color=#555599 bold=1>棋戦名:</font> 本因坊戦 と <a "
                "href=readme.txt>説明書</a>");
            lines.Add("\tこの行は説明の本文です。<jump jname=P1 value=戻る>\\");
        }
        lines.Add("</page>");
    }
    return lines;
}

void LoadAndShowPage(benchmark::State& state)
{
    StringArray lines = HelpFile(static_cast<int>(state.range(0)), 50);
    for (auto _ : state) {
        MarkupDocument document;
        document.LoadFromLines(lines);
        document.GoToPage("", "P1");
        benchmark::DoNotOptimize(document.currentPage.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * lines.GetCount());
}
BENCHMARK(LoadAndShowPage)->Arg(1)->Arg(20);

void ParsePageText(benchmark::State& state)
{
    MarkupDocument document;
    document.LoadFromLines(HelpFile(1, 200));
    std::string inner = document.fileElements.FindPage("P1").inner;
    for (auto _ : state) {
        MarkupElementList list;
        list.ParseText(inner);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(inner.size()));
}
BENCHMARK(ParsePageText);

}  // namespace

BENCHMARK_MAIN();

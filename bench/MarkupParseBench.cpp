#include <string>

#include <benchmark/benchmark.h>

#include "foundation/text/StringArray.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "markup/MarkupRenderer.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/Painter.h"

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

// An offscreen bitmap with a painter on it: what every drawing benchmark draws on.
struct Surface {
    Surface(int width, int height)
    {
        bitmap.Create(nullptr, width, height);
        painter.SetDC(&bitmap.DC());
    }
    CellPainter Area(int left, int top, int right, int bottom)
    {
        Rect rect;
        rect.Set(left, top, right, bottom);
        return CellPainter(&painter, rect);
    }
    OffscreenBitmap bitmap;
    Painter painter;
};

// The layout of a document's current page into an area, as the help view sets it up.
void SetUpLayout(MarkupLayout& layout, MarkupDocument& document, const CellPainter& area)
{
    layout.fileElements = &document.fileElements;
    layout.pageElements = &document.currentPage;
    layout.area = area;
    layout.baseFont = document.BaseFont();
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

// One drawing of a page of 100 lines into a help window's 600 x 500 view, as every repaint of
// the view does it.
void LayOutPage(benchmark::State& state)
{
    MarkupDocument document;
    document.LoadFromLines(HelpFile(1, 50));
    document.GoToPage("", "P1");
    Surface surface(600, 500);
    CellPainter area = surface.Area(0, 0, 600, 500);
    for (auto _ : state) {
        MarkupElementList links;
        MarkupLayout layout;
        SetUpLayout(layout, document, area);
        layout.backgroundColour = 0xDCFAF0;
        layout.lineHeight = 22;
        layout.links = &links;
        layout.Run();
        benchmark::DoNotOptimize(links.GetCount());
    }
}
BENCHMARK(LayOutPage)->Unit(benchmark::kMillisecond);

// Draws a record caption in its area (280 x 200) over a 400-pixel board, once per iteration.
void DrawCaptionOverABoard(benchmark::State& state, std::string caption)
{
    Surface surface(400, 400);
    CellPainter area = surface.Area(10, 10, 290, 210);
    for (auto _ : state) {
        MarkupRenderer::DrawText(&area, &caption);
    }
}

// The record caption over a board: its area is tinted pixel by pixel.
void DrawCaption(benchmark::State& state)
{
    DrawCaptionOverABoard(state,
                          "<head><fontbase size=8,16 color=40,100,80></head>"
                          "<page name=Main lineheight=20 bgcolor=#ffffff bghalf=0.7 yohaku=5,5,5,5>"
                          "第一局<br>黒：本因坊秀策<br>白：井上因碩<br>結果：黒中押し勝ち</page>");
}
BENCHMARK(DrawCaption)->Unit(benchmark::kMillisecond);

// A page that inserts another page 1000 times, that page one line of about 60 KB of text: the
// drawing stops when its text budget is spent, whatever the pages hold.
std::string PageInsertingALargePage()
{
    std::string text = "<page name=Main>";
    for (int i = 0; i < 1000; ++i) {
        text += "<insert jname=Big>";
    }
    text += "</page><page name=Big>";
    while (text.size() < 62000) {
        text += "黒：本因坊秀策、白：井上因碩、結果は黒の三目勝ち。";
    }
    return text + "</page>";
}

void LayOutPageInsertingALargePage(benchmark::State& state)
{
    StringArray lines;
    lines.Add(PageInsertingALargePage());
    MarkupDocument document;
    document.LoadFromLines(lines);
    document.GoToPage("", "Main");
    Surface surface(600, 500);
    CellPainter area = surface.Area(0, 0, 600, 500);
    for (auto _ : state) {
        MarkupLayout layout;
        SetUpLayout(layout, document, area);
        layout.Run();
        benchmark::DoNotOptimize(layout.Work());
    }
}
BENCHMARK(LayOutPageInsertingALargePage)->Unit(benchmark::kMillisecond);

// A record caption whose player's name carries that page: every drawing of the board draws it.
void DrawCaptionWithALargeName(benchmark::State& state)
{
    std::string name = PageInsertingALargePage();
    name = name.substr(name.find('>') + 1);  // the name goes into the caption's own page
    DrawCaptionOverABoard(state, "<page name=Main lineheight=20>第一局<br>黒：" + name);
}
BENCHMARK(DrawCaptionWithALargeName)->Unit(benchmark::kMillisecond);

// One line of text far wider than its cell: what fits is found without measuring it all.
void WriteALongLineClipped(benchmark::State& state)
{
    Surface surface(400, 40);
    CellPainter cell = surface.Area(0, 0, 399, 19);
    std::string text;
    while (text.size() < 60000) {
        text += "黒：本因坊秀策、白：井上因碩。";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(cell.WriteClipped(text, false));
    }
}
BENCHMARK(WriteALongLineClipped)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

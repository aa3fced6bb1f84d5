#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/text/StringArray.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "markup/MarkupRenderer.h"
#include "markup/MarkupView.h"
#include "model/view/RecordEditModel.h"
#include "platform/Platform.h"
#include "ui/bitmaps/BmpFile.h"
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

// ---- pictures ---------------------------------------------------------------------------------

// The program's own background picture (640 x 480, 24 bits).
const std::string kProgramPicture = std::string(KIYO_BIN_DIR) + "/bmp/AQ020c.bmp";

// A folder of its own for the files a benchmark writes, removed at the end of the run.
const std::string& ScratchFolder()
{
    static struct Folder {
        Folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "kiyo-bench-XXXXXX");
            path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    } folder;
    return folder.path;
}

// A 24-bit picture of the given size in the scratch folder, written once.
std::string PictureFile(int width, int height)
{
    std::string path = ScratchFolder() + "/picture" + std::to_string(width) + "x" +
                       std::to_string(height) + ".bmp";
    if (!std::filesystem::exists(path)) {
        BmpFile::WriteFile(path, BmpFile::Encode24(width, height, [](int x, int y) {
                               Color c;
                               c.Set(x & 0xFF, y & 0xFF, (x + y) & 0xFF);
                               return c;
                           }));
    }
    return path;
}

std::string ImageTags(int count, const std::string& source)
{
    std::string tags;
    for (int i = 0; i < count; ++i) {
        tags += "<img src=" + source + ">";
    }
    return tags;
}

// The record caption of a record whose black player's name holds image tags, as the record
// editor builds it: the name's text must show as text and never load a picture.
void DrawCaptionWithImageTagsInAName(benchmark::State& state)
{
    GameRecord record;
    record.game.black.name = ImageTags(static_cast<int>(state.range(0)), kProgramPicture);
    record.game.white.name = "井上因碩";
    RecordEditModel model;
    model.BindRecord(&record);
    DrawCaptionOverABoard(state, model.BuildInfoMarkup());
}
BENCHMARK(DrawCaptionWithImageTagsInAName)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A markup view of the help window's size (600 x 500) showing the page "Main" of a text.
struct ViewOfAPage {
    explicit ViewOfAPage(const std::string& page)
    {
        Platform::EnsureApplication();
        host.Create(nullptr, 0, PixelRect{0, 0, 620, 520}, Style::Popup);
        view.Create(&host, 1201, PixelRect{0, 0, 600, 500}, Style::Child | Style::Visible);
        view.EnsureOffscreen();
        StringArray lines;
        lines.Add(page);
        view.SetText(lines);
        view.GoToPage("Main");
    }
    Window host;
    MarkupView view;
};

std::string PageOfPictures(int count, const std::string& picture)
{
    return "<page name=Main lineheight=22>前書き<br>" + ImageTags(count, picture) +
           "<br>後書き</page>";
}

// Every repaint of the help window after the first: the view lays its page out again.
void RelayOutAPage(benchmark::State& state, const std::string& page)
{
    ViewOfAPage shown(page);
    shown.view.Relayout();
    for (auto _ : state) {
        shown.view.Relayout();
    }
}

// The first layout of a page in a new view: its pictures are read from their files.
void FirstLayoutOfAPage(benchmark::State& state, const std::string& page)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ViewOfAPage>(page);
        state.ResumeTiming();
        shown->view.Relayout();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

// A help page holding the program's background picture n times, with a line of text after
// them: past the pixels of a drawing the pictures are framed and the text is drawn.
void RelayOutAPageOfPictures(benchmark::State& state)
{
    RelayOutAPage(state, PageOfPictures(static_cast<int>(state.range(0)), kProgramPicture));
}
BENCHMARK(RelayOutAPageOfPictures)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void FirstLayoutOfAPageOfPictures(benchmark::State& state)
{
    FirstLayoutOfAPage(state, PageOfPictures(static_cast<int>(state.range(0)), kProgramPicture));
}
BENCHMARK(FirstLayoutOfAPageOfPictures)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A help page holding one picture of 2000 x 2000 pixels, within the size limits.
void RelayOutAPageOfALargePicture(benchmark::State& state)
{
    RelayOutAPage(state, PageOfPictures(1, PictureFile(2000, 2000)));
}
BENCHMARK(RelayOutAPageOfALargePicture)->Unit(benchmark::kMillisecond);

void FirstLayoutOfAPageOfALargePicture(benchmark::State& state)
{
    FirstLayoutOfAPage(state, PageOfPictures(1, PictureFile(2000, 2000)));
}
BENCHMARK(FirstLayoutOfAPageOfALargePicture)->Unit(benchmark::kMillisecond);

// A help page of ten different pictures of 2000 x 2000 pixels, one a line: the first drawing
// reads as many as a drawing draws, and only the headers of the others, which it frames.
std::string PageOfLargePictures()
{
    std::string page = "<page name=Main lineheight=22>";
    for (int i = 0; i < 10; ++i) {
        page += "<img src=" + PictureFile(2000, 2000 + i) + "><br>";
    }
    return page + "後書き</page>";
}

void FirstLayoutOfAPageOfLargePictures(benchmark::State& state)
{
    FirstLayoutOfAPage(state, PageOfLargePictures());
}
BENCHMARK(FirstLayoutOfAPageOfLargePictures)->Unit(benchmark::kMillisecond);

void RelayOutAPageOfLargePictures(benchmark::State& state)
{
    RelayOutAPage(state, PageOfLargePictures());
}
BENCHMARK(RelayOutAPageOfLargePictures)->Unit(benchmark::kMillisecond);

// A .bmp file of 134 MB whose header asks for more pixels than a picture may have (20000 x
// 2240 at 24 bits): it is refused.
void RefuseAnOversizedBmp(benchmark::State& state)
{
    const std::string path = ScratchFolder() + "/oversized.bmp";
    std::vector<uint8_t> header = BmpFile::Encode24(1, 1, [](int, int) { return Color(); });
    header.resize(54);
    const uint32_t width = 20000;
    const uint32_t height = 2240;
    const uint32_t size = 54 + width * 3 * height;
    for (int i = 0; i < 4; ++i) {
        header[2 + i] = static_cast<uint8_t>(size >> (8 * i));
        header[18 + i] = static_cast<uint8_t>(width >> (8 * i));
        header[22 + i] = static_cast<uint8_t>(height >> (8 * i));
    }
    std::vector<uint8_t> whole(size, 0x55);
    std::copy(header.begin(), header.end(), whole.begin());
    BmpFile::WriteFile(path, whole);
    for (auto _ : state) {
        BmpFile file;
        file.path = path;
        benchmark::DoNotOptimize(file.Load());
    }
    state.counters["MB"] = size / 1e6;
}
BENCHMARK(RefuseAnOversizedBmp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

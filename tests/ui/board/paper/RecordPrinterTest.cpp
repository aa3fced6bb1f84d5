#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "BoardTestSupport.h"
#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/ProgressBoard.h"
#include "foundation/system/Printer.h"
#include "model/record/GameRecord.h"
#include "platform/system/BusyGuard.h"
#include "platform/system/Printing.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "support/PrintPreviewSupport.h"
#include "support/TestSupport.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/paper/PageTextLayout.h"
#include "ui/board/paper/PrintPage.h"
#include "ui/board/paper/RecordPrinter.h"
#include "ui/board/render/BoardRenderer.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace {

using drawingtest::ColorOf;

std::string ReadNative(const std::string& sjisPath)
{
    std::ifstream in(TextCodec::ToNativePath(sjisPath), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Exists(const std::string& sjisPath)
{
    struct stat st {};
    return stat(TextCodec::ToNativePath(sjisPath).c_str(), &st) == 0;
}

// Page objects of a PDF ("/Type /Page", not "/Pages").
int PdfPageCount(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        pages += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return pages;
}

// What the caption drawer saw while the board was drawn.
struct SeenWhileDrawing {
    bool busy = false;
    bool printing = false;
};
SeenWhileDrawing g_seen;
const BoardScene* g_scene = nullptr;

void RecordingCaption(const CellPainter*, const std::string*)
{
    g_seen.busy = BusyGuard::IsBusy(g_scene);
    g_seen.printing = g_scene->printing != 0;
}

class RecordPrinterTest : public ::testing::Test {
protected:
    Window host;
    PrintPage page;
    testsupport::TempFolder folder;
    GameRecord record;

    void SetUp() override
    {
        uitest::OpenHost(host, 700, 700);
        TestHooks::SetPdfFolder(folder.Path());
        TestHooks::SimulateNoPrinter(true);
        BoardScene& scene = page.scene;
        scene.stones = &boardtest::SharedStones();
        scene.info = &record.game;
        scene.settings->showMoveNumbers = 1;
        scene.printEvaluation = 1;
        scene.printHeader = 1;
    }

    void TearDown() override
    {
        BoardRenderer::SetCaptionDrawer(nullptr);
        TestHooks::SimulateNoPrinter(false);
        TestHooks::SetPdfFolder("");
    }

    // The figure of a real game of the shared data; where that folder is missing (a fresh
    // clone), a short game of our own with a stone retaken on a captured point, so that the
    // print itself is tested everywhere.
    void LoadFigure(const std::string& relative)
    {
        const std::string path = testsupport::SharedDataPath(relative);
        SgfReader reader(path, record);
        if (!Exists(path) || !reader.Read()) {
            record.Clear();
            reader.ReadBytes(
                "(;GM[1]SZ[19]PB[黒番]PW[白番]EV[研究会]RE[B+R]"
                ";B[ab];W[aa];B[ba];W[dd];B[aa];W[pp];B[dp];W[pd])");
        }
        Position& position = page.scene.ownPosition;
        position.Reset();
        position.overlaps.Clear();
        position.size = record.game.rules.boardSize;
        position.points.ApplySetupStones(record.game.rules.setup);
        position.PlayListWithOverlaps(record.mainLine, record.game.rules.firstPlayer, 1);
        position.note.comment = "白の大ゲイマ締まりに黒が打ち込んだ局面。";
    }

    std::string Pdf(const std::string& name) { return folder.Path() + "/" + name; }

    // A record of the default collection laid out as the preview dialog lays out a figure of
    // its whole main line.
    void LoadDefaultRecord(int number)
    {
        CollectionDocument document;
        document.path = testsupport::TestDataPath("../../resources/def/_default.ki5");
        ASSERT_TRUE(document.Open());
        record = document.records[number];
        Position& position = page.scene.ownPosition;
        position.Reset();
        position.overlaps.Clear();
        position.size = record.game.rules.boardSize;
        position.points.PlaceSetupStones(record.game.rules.setup, true, true);
        position.PlayListWithOverlaps(record.mainLine, record.game.rules.firstPlayer, 1);
    }
};

const Color kWhite = ColorOf(255, 255, 255);

// Whether column x holds a pixel that is not white in the rows top..bottom.
bool ColumnHasInk(const boardtest::PixelGrid& picture, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        if (picture.At(x, y) != kWhite.value) {
            return true;
        }
    }
    return false;
}

// In the rows top..bottom, the white columns between a stone whose middle is at column
// `middle` and the ink left of it (back to column `left`): 0 when the ink runs on into the
// stone.
int ClearColumnsLeftOf(const boardtest::PixelGrid& picture, int middle, int left, int top,
                       int bottom)
{
    int x = middle;
    while (x >= left && ColumnHasInk(picture, x, top, bottom)) {
        --x;
    }
    const int stoneLeft = x + 1;
    while (x >= left && !ColumnHasInk(picture, x, top, bottom)) {
        --x;
    }
    return x < left ? 0 : stoneLeft - x - 1;
}

// A text half as one picture shows it: the picture, its text area there, and the paper's
// pixels per pixel of the picture.
struct ShownTextHalf {
    const OffscreenBitmap* picture = nullptr;
    Rect area;
    double scale = 1.0;
};

// The rows of the text half that hold ink in the columns of the first note's coordinates (the
// rows of notes and the lines below them), relative to the area's top; the page's own last
// row, which no fill paints, is left out. (The stones themselves are left out: the pictures of
// neighbouring rows may touch.)
std::vector<std::pair<int, int>> TextRows(const ShownTextHalf& half, const PageTextLayout& layout)
{
    const Rect& first = layout.notes.front().coordinates;
    Rect r = half.area;
    r.left = half.area.left + static_cast<int>(std::lround(first.left / half.scale));
    r.right = half.area.left + static_cast<int>(std::lround(first.right / half.scale));
    r.bottom -= 1;
    std::vector<std::pair<int, int>> rows = drawingtest::InkBands(*half.picture, r, kWhite);
    for (auto& [top, bottom] : rows) {
        top -= half.area.top;
        bottom -= half.area.top;
    }
    return rows;
}

// For each note that has a neighbour to its right in its row: the white columns between its
// coordinates and the neighbour's stone as drawn (a stone picture may stand out of its square).
std::vector<int> GapsBeforeTheNextStone(const ShownTextHalf& half, const PageTextLayout& layout)
{
    const boardtest::PixelGrid grid(*half.picture);
    const auto onPicture = [&half](int v) { return static_cast<int>(std::lround(v / half.scale)); };
    std::vector<int> gaps;
    for (size_t i = 0; i + 1 < layout.notes.size(); ++i) {
        const PageTextLayout::Note& note = layout.notes[i];
        const PageTextLayout::Note& next = layout.notes[i + 1];
        if (next.stone.top != note.stone.top) {
            continue;  // the last of its row
        }
        const int x0 = half.area.left;
        const int y0 = half.area.top;
        gaps.push_back(ClearColumnsLeftOf(
            grid, x0 + onPicture((next.stone.left + next.stone.right) / 2),
            x0 + onPicture(note.coordinates.left), y0 + onPicture(note.coordinates.top),
            y0 + onPicture(note.coordinates.bottom)));
    }
    return gaps;
}

TEST_F(RecordPrinterTest, PrintsAFigureToNumberedPdfFilesInBothStoneModes)
{
    LoadFigure("sgf/plain-19x19/honinbo-1941-g1.sgf");
    ASSERT_GT(page.scene.ownPosition.overlaps.GetCount(), 0);
    page.Create(&host, 1027, PixelRect{0, 0, 600, 500}, Style::Child | Style::Visible);
    page.EnsureOffscreen();
    page.Render();
    drawingtest::SaveForInspection(page.offscreen, "print-preview");

    g_scene = &page.scene;
    page.scene.caption = "第一譜";
    BoardRenderer::SetCaptionDrawer(&RecordingCaption);
    ProgressBoard progress;
    progress.Reset();
    // Picture stones composed in a page bitmap, then drawn stones straight on the printer
    // (the pixel-by-pixel mode 3 takes the same road; it is timed in the print benchmark).
    struct Mode {
        int stoneMode;
        uint8_t bitmapStones;
        const char* file;
    };
    for (const Mode& m : {Mode{1, 1, "棋譜印刷.pdf"}, Mode{1, 0, "棋譜印刷(2).pdf"}}) {
        SCOPED_TRACE(m.bitmapStones);
        page.scene.settings->printStoneMode = m.stoneMode;
        page.scene.settings->bitmapStones = m.bitmapStones;
        EXPECT_EQ(m.bitmapStones != 0, RecordPrinter(&page.scene).ComposesInBitmap());
        g_seen = SeenWhileDrawing();
        const size_t boxesBefore = TestHooks::MessageBoxLog().size();
        const PageOutput output = page.PrintNow();
        ASSERT_TRUE(output.printed);
        // The job names the file it wrote, for the caller to tell once its box has gone; it
        // shows no message itself.
        EXPECT_EQ(boxesBefore, TestHooks::MessageBoxLog().size());
        EXPECT_SJIS_EQ(Pdf(m.file), output.pdfWritten);
        EXPECT_EQ(PageOutput::kNone, output.failure);
        EXPECT_TRUE(g_seen.busy);  // nothing redraws the scene mid-print
        EXPECT_TRUE(g_seen.printing);
        EXPECT_FALSE(BusyGuard::IsBusy(&page.scene));
        EXPECT_EQ(1, page.scene.printing);  // until the next preview
        const std::string pdf = ReadNative(Pdf(m.file));
        EXPECT_EQ(0u, pdf.rfind("%PDF", 0));
        EXPECT_EQ(1, PdfPageCount(pdf));
        // For a person to look at (pdftoppm makes a picture of the page).
        std::ofstream(
            testsupport::PicturePath(std::string("ui-print-") +
                                     (m.bitmapStones ? "picture" : "drawn") + "-stones.pdf"),
            std::ios::binary)
            << pdf;
    }
    // The board renderer wrote its point count while printing.
    EXPECT_SJIS_EQ("361", progress.GetCell(progress.GetRow(), progress.GetColumn()));
    page.scene.settings->printStoneMode = 3;
    page.scene.settings->bitmapStones = 1;
    EXPECT_FALSE(RecordPrinter(&page.scene).ComposesInBitmap());
    page.Render();
    EXPECT_EQ(0, page.scene.printing);
}

// Without a printer and without a folder for the PDF file nothing is printed and nothing is
// said: the page tells why, for the print to say it once for all its figures. The preview shows
// the page of the PDF file, and says nothing either.
TEST_F(RecordPrinterTest, NoPrinterAndNoPdfFolderPrintsNothingAndTellsWhy)
{
    TestHooks::SimulateNoPrinter(true, false);
    page.scene.ownPosition.points.CellAtXY(4, 4).info.stone = 1;
    const PageOutput output = page.PrintNow();
    EXPECT_FALSE(output.printed);
    EXPECT_EQ(PageOutput::kNoPrinter, output.failure);
    EXPECT_SJIS_EQ(folder.Path() + "/", output.where);
    EXPECT_SJIS_EQ("", output.pdfWritten);
    EXPECT_FALSE(Exists(Pdf("棋譜印刷.pdf")));
    EXPECT_EQ(0, page.scene.printing);  // the scene is not changed

    page.Create(&host, 1027, PixelRect{0, 0, 300, 200}, Style::Child | Style::Visible);
    page.EnsureOffscreen();
    page.Render();
    // The A4 page stands upright at the panel's left, the panel alone beside it.
    const PixelSize a4 = Printers::PdfPageSize();
    const Rect shown = page.PreviewPage(Point(a4.cx, a4.cy));
    ASSERT_LT(shown.right, 200);
    EXPECT_EQ(page.scene.pageColour,
              drawingtest::PixelAt(page.offscreen, shown.left + 1, shown.bottom - 1));
    EXPECT_EQ(0, drawingtest::CountDiffering(page.offscreen,
                                             drawingtest::MakeRect(shown.right + 2, 0, 299, 199),
                                             page.scene.panelColour));
    drawingtest::SaveForInspection(page.offscreen, "print-preview-without-any-printer");
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
}

TEST_F(RecordPrinterTest, PreviewKeepsThePageProportionsInsideThePanel)
{
    page.scene.ownPosition.points.CellAtXY(4, 4).info.stone = 1;
    page.Create(&host, 1027, PixelRect{0, 0, 500, 500}, Style::Child | Style::Visible);
    page.EnsureOffscreen();
    page.Render();
    // The A4 page (4488 x 6543 printable) in a 501-pixel square: 343 wide, all 501 high, then
    // moved in by 2 at the left and top and 3 at the right and bottom.
    const Color white = ColorOf(255, 255, 255);
    EXPECT_EQ(white, drawingtest::PixelAt(page.offscreen, 2, 495));
    EXPECT_EQ(white, drawingtest::PixelAt(page.offscreen, 337, 495));
    EXPECT_EQ(page.scene.panelColour, drawingtest::PixelAt(page.offscreen, 1, 250));
    EXPECT_EQ(page.scene.panelColour, drawingtest::PixelAt(page.offscreen, 345, 250));
    EXPECT_EQ(page.scene.panelColour, drawingtest::PixelAt(page.offscreen, 100, 499));
}

}  // namespace

// Record 2 of the default collection (耳赤の一局, 325 moves, dozens of them on occupied points)
// with its header of four lines. The preview shows the text half as the paper gets it at
// every size of the preview: the same rows of notes and the same lines in the same places at
// the paper's scale, down to the result, and no coordinates run into the next note's stone.
TEST_F(RecordPrinterTest, PaperAndPreviewShowTheSameRowsAndLinesOfTheTextHalf)
{
    LoadDefaultRecord(2);
    ASSERT_SJIS_EQ("耳赤の一局", record.game.title);
    BoardScene& scene = page.scene;
    ASSERT_GE(scene.ownPosition.overlaps.GetCount(), 30);
    scene.printEvaluation = 0;
    scene.scalePercent = 100;
    // As the preview dialog starts: picture stones, copied with their square.
    scene.settings->bitmapStones = 1;
    scene.settings->printStoneMode = 2;

    // The paper: the PDF's A4 page at 600 dpi. Only its text half is kept in the picture (the
    // board half lies above it), as the printer gets it.
    const Point paperSize = Printer::GetPageSize();
    ASSERT_GT(paperSize.x, 4000);
    const Rect paper = PageRenderer::PaperPage(paperSize, 100);
    const Rect paperHalf = PageRenderer::TextHalfOf(paper);
    OffscreenBitmap onPaper;
    onPaper.Create(nullptr, paper.Width() + 1, paperHalf.Height() + 1);
    Painter painter;
    painter.SetDC(&onPaper.DC());
    CellStyle style;
    style.SetDefaults();
    CellPainter(&painter, &style, drawingtest::MakeRect(0, 0, paper.Width(), paperHalf.Height()))
        .Fill(kWhite);
    Rect sheet = paper;
    sheet.Offset(0, -paperHalf.top);
    scene.printing = 1;
    PageRenderer printed(CellPainter(&painter, &style, sheet), &scene);
    printed.LayoutPage();
    drawingtest::SaveForInspection(onPaper, "print-record2-paper-text-half");
    ShownTextHalf paperShows{&onPaper, PageRenderer::TextArea(printed.TextHalf()).rect, 1.0};

    // What the paper holds: every note, and the header down to the result.
    const PageTextLayout layout = printed.LayOutTextHalf();
    ASSERT_FALSE(layout.notes.empty());
    const std::vector<std::pair<int, int>> paperRows = TextRows(paperShows, layout);
    EXPECT_TRUE(layout.whole);
    ASSERT_EQ(static_cast<size_t>(scene.ownPosition.overlaps.GetCount()), layout.notes.size());
    ASSERT_EQ(4u, layout.lines.size());
    EXPECT_EQ(0u, layout.lines.back().text.rfind("結果: ", 0))
        << testsupport::Readable(layout.lines.back().text);
    std::set<int> rowTops;
    for (const PageTextLayout::Note& note : layout.notes) {
        rowTops.insert(note.stone.top);
    }
    const size_t noteRows = rowTops.size();
    EXPECT_GE(noteRows, 4u);
    std::string bands;
    for (const auto& [top, bottom] : paperRows) {
        bands += " " + std::to_string(top) + "-" + std::to_string(bottom);
    }
    ASSERT_EQ(paperRows.size(), noteRows + 4) << "rows of notes and lines:" << bands;
    // The result's line is drawn in full on the paper, above the page's end.
    EXPECT_LT(paperRows.back().second, paperShows.area.Height() - 2);

    // The coordinates, 17の十八 and 12の十八 among them, end well before the next stone.
    const int b = PageTextLayout::NoteStoneSize(paper.MinSide(), layout.percent);
    for (const int gap : GapsBeforeTheNextStone(paperShows, layout)) {
        EXPECT_GE(gap, b / 8);
    }

    struct Preview {
        int width;
        int height;
    };
    for (const Preview& size : {Preview{522, 612}, Preview{300, 420}, Preview{760, 1000}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        if (!page.IsCreated()) {
            page.Create(&host, 1027, PixelRect{0, 0, size.width, size.height},
                        Style::Child | Style::Visible);
        }
        page.MoveWindow(0, 0, size.width, size.height);
        page.EnsureOffscreen();
        page.Render();
        const Rect shownPage = page.PreviewPage(paperSize);
        const PageRenderer previewed(CellPainter(nullptr, shownPage), &scene, paper);
        ShownTextHalf previewShows{&page.offscreen,
                                   PageRenderer::TextArea(previewed.TextHalf()).rect,
                                   static_cast<double>(paper.Width()) / shownPage.Width()};
        if (size.width == 522) {
            drawingtest::SaveForInspection(page.offscreen, "print-record2-preview");
        }
        const std::vector<std::pair<int, int>> previewRows = TextRows(previewShows, layout);
        ASSERT_EQ(paperRows.size(), previewRows.size());
        for (size_t i = 0; i < paperRows.size(); ++i) {
            SCOPED_TRACE(i);
            const double atScale = paperRows[i].first / previewShows.scale;
            EXPECT_NEAR(atScale, previewRows[i].first, 3.0);
        }
        for (const int gap : GapsBeforeTheNextStone(previewShows, layout)) {
            EXPECT_GE(gap, 1);
        }
    }
}

// The preview shows what the paper prints at every zoom it offers, down to its smallest: each
// note's coordinates and each line of the title, the commentary (cut, with its count of the
// lines left out) and the header, however few pixels the preview has for them. Record 2 of the
// default collection, with dozens of notes, in the dialog's preview and in a smaller one.
TEST_F(RecordPrinterTest, ThePreviewShowsEveryNoteAndLineThePaperPrintsAtEveryZoom)
{
    LoadDefaultRecord(2);
    BoardScene& scene = page.scene;
    // As the preview dialog sets its scene: the board itself writes no explanation lines.
    scene.settings->showExplanations = 0;
    scene.settings->showSceneTexts = 0;
    scene.firstText = "参考図１";
    std::string comment;
    for (int i = 1; i <= 40; ++i) {
        comment += "長文" + std::to_string(i) + "行目：この局面の解説です。\r\n";
    }
    scene.ownPosition.note.comment = comment;
    struct Preview {
        int width;
        int height;
    };
    for (const Preview& size : {Preview{522, 612}, Preview{300, 420}}) {
        if (!page.IsCreated()) {
            page.Create(&host, 1027, PixelRect{0, 0, size.width, size.height},
                        Style::Child | Style::Visible);
        }
        page.MoveWindow(0, 0, size.width, size.height);
        page.EnsureOffscreen();
        for (int zoom = 40; zoom <= 100; zoom += 10) {
            SCOPED_TRACE(testing::Message()
                         << size.width << " x " << size.height << " at " << zoom << " %");
            scene.scalePercent = zoom;
            const std::vector<std::string> missing = testsupport::LeftOutOfPreview(page);
            EXPECT_TRUE(missing.empty())
                << missing.size()
                << " left out, the first: " << (missing.empty() ? "" : missing.front());
            if (zoom == 40 && size.width == 522) {
                drawingtest::SaveForInspection(page.offscreen, "print-preview-smallest-zoom");
            }
        }
    }
}

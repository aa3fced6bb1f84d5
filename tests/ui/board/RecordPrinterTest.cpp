#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "BoardTestSupport.h"
#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "formats/exchange/SgfReader.h"
#include "foundation/ProgressBoard.h"
#include "model/record/GameRecord.h"
#include "platform/system/BusyGuard.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardRenderer.h"
#include "ui/board/PrintPage.h"
#include "ui/board/RecordPrinter.h"
#include "ui/board/StoneBitmaps.h"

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
};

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
        ASSERT_TRUE(page.PrintNow());
        // One message for the job, naming the file it wrote.
        ASSERT_EQ(boxesBefore + 1, TestHooks::MessageBoxLog().size());
        const std::string told = TestHooks::MessageBoxLog().back().text;
        EXPECT_EQ(0u, told.rfind("プリンタが見つからないため", 0)) << TextCodec::ToUtf8(told);
        EXPECT_EQ(told.size() - Pdf(m.file).size(), told.rfind(Pdf(m.file)))
            << TextCodec::ToUtf8(told);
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

TEST_F(RecordPrinterTest, NoPrinterAndNoPdfFolderSaysSoAndPrintsNothing)
{
    TestHooks::SimulateNoPrinter(true, false);
    page.scene.ownPosition.points.CellAtXY(4, 4).info.stone = 1;
    EXPECT_FALSE(page.PrintNow());
    ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
    EXPECT_SJIS_EQ("プリンタ情報を作成できませんでした", TestHooks::MessageBoxLog()[0].text);
    EXPECT_FALSE(Exists(Pdf("棋譜印刷.pdf")));
    EXPECT_EQ(0, page.scene.printing);  // the scene is not changed

    // The preview has no page size to follow: the panel alone.
    page.Create(&host, 1027, PixelRect{0, 0, 300, 200}, Style::Child | Style::Visible);
    page.EnsureOffscreen();
    page.Render();
    EXPECT_EQ(0, drawingtest::CountDiffering(page.offscreen, drawingtest::MakeRect(0, 0, 299, 199),
                                             page.scene.panelColour));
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

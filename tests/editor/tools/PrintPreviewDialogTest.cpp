#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "app/shell/PrintSettings.h"
#include "app/shell/SettingsStore.h"
#include "editor/tools/PrintPreviewDialog.h"
#include "editor/tools/PrintProgressDialog.h"
#include "foundation/FileTestHelpers.h"
#include "foundation/text/PropertyList.h"
#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"

namespace {

// A point for move i that no other move of a long list takes: column by column.
Move PointOf(int i)
{
    return Move::At((i - 1) / 19 + 1, (i - 1) % 19 + 1);
}

MoveList Moves(int count)
{
    MoveList list;
    for (int i = 1; i <= count; ++i) {
        list.AppendMove(PointOf(i));
    }
    return list;
}

std::string NumberNote(const std::string& number)
{
    return "名前の「(" + number +
           ")」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたものです。";
}

bool EndsAsAPdfDoes(const std::string& pdf)
{
    const size_t mark = pdf.rfind("%%EOF");
    return pdf.rfind("%PDF", 0) == 0 && mark != std::string::npos &&
           pdf.find_first_not_of("\r\n", mark + 5) == std::string::npos;
}

// The PDF files of a folder by name, with their bytes.
std::map<std::string, std::string> PdfFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(TextCodec::ToNativePath(folder))) {
        if (entry.path().extension() == ".pdf") {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream all;
            all << in.rdbuf();
            files[entry.path().filename().string()] = all.str();
        }
    }
    return files;
}

int PdfPageCount(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        pages += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return pages;
}

// Counts every printing box that opens from now on.
void CountProgressBoxes(int& boxes)
{
    TestHooks::OnDialogOpen(PrintProgressDialog::kResourceId, [&boxes](Dialog&) {
        ++boxes;
        CountProgressBoxes(boxes);
    });
}

class PrintPreviewFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::SetPdfFolder(folder.Path());
        TestHooks::SimulateNoPrinter(true);
        environment = editortest::TestEnvironment();
        data.setup.size.x = 19;
        data.setup.size.y = 19;
    }

    void TearDown() override { TestHooks::Reset(); }

    void Run(const std::function<void(PrintPreviewDialog&)>& script)
    {
        PrintPreviewDialog dialog;
        dialog.environment = &environment;
        dialog.settings = &settings;
        dialog.printData = data;
        TestHooks::OnDialogOpen(PrintPreviewDialog::kResourceId, [&](Dialog& d) {
            script(dialog);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        dialog.DoModal();
    }

    static bool Enabled(PrintPreviewDialog& d, int id) { return d.Item(id)->IsEnabled(); }

    testsupport::TempFolder folder;
    AppEnvironment environment;
    PrintSettings settings;
    PrintData data;
};

}  // namespace

TEST_F(PrintPreviewFixture, TheMainLineIsSplitIntoDiagramsAndThePreviewShowsTheLast)
{
    struct Case {
        int total;
        int split;
        int numbering;
        int diagrams;
        int firstMove;    // of the last diagram
        int firstNumber;  // shown on its first move
    };
    const Case cases[] = {
        {250, PrintSettings::kEvery100, PrintSettings::kAbsoluteNumbers, 3, 201, 201},
        {250, PrintSettings::kEvery100, PrintSettings::kRelativeNumbers, 3, 201, 1},
        {100, PrintSettings::kEvery100, PrintSettings::kAbsoluteNumbers, 1, 1, 1},
        {101, PrintSettings::kEvery100, PrintSettings::kAbsoluteNumbers, 2, 101, 101},
        {120, PrintSettings::kEvery50, PrintSettings::kAbsoluteNumbers, 3, 101, 101},
        {120, PrintSettings::kNoSplit, PrintSettings::kAbsoluteNumbers, 1, 1, 1},
        {0, PrintSettings::kNoSplit, PrintSettings::kAbsoluteNumbers, 1, 0, 0},
        {0, PrintSettings::kEvery50, PrintSettings::kAbsoluteNumbers, 1, 0, 0},
        {0, 0, PrintSettings::kAbsoluteNumbers, 1, 0, 0},  // no split radio checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " moves, split " + std::to_string(c.split) +
                     ", numbering " + std::to_string(c.numbering));
        settings.split = c.split;
        settings.numbering = c.numbering;
        data.setup.moves = Moves(c.total);
        data.setup.setup.black = MoveList();
        data.setup.setup.black.AppendMove(Move::At(19, 19));
        Run([&](PrintPreviewDialog& d) {
            EXPECT_EQ(d.diagramCount, c.diagrams);
            const PointTable& points = d.diagram.points;
            EXPECT_EQ(points.CellOf(Move::kPoint, 19, 19).info.stone, 1) << "setup stone";
            if (c.total == 0) {
                return;
            }
            const Move first = PointOf(c.firstMove);
            EXPECT_EQ(points.CellOf(Move::kPoint, first.x, first.y).info.number, c.firstNumber);
            const Move last = PointOf(c.total);
            EXPECT_EQ(points.CellOf(Move::kPoint, last.x, last.y).info.number,
                      c.firstNumber + c.total - c.firstMove);
            if (c.firstMove > 1) {
                const Move before = PointOf(c.firstMove - 1);
                EXPECT_EQ(points.CellOf(Move::kPoint, before.x, before.y).info.number, 0)
                    << "earlier moves carry no number";
            }
        });
    }
}

TEST_F(PrintPreviewFixture, ZoomButtonsStepByTenWithinTheirLimits)
{
    struct Case {
        int stored;
        int shrinks;
        int enlarges;
        int zoom;
        bool canShrink;
        bool canEnlarge;
    };
    const Case cases[] = {
        {100, 0, 0, 100, true, false}, {100, 6, 0, 40, false, true}, {45, 1, 0, 35, false, true},
        {150, 0, 0, 150, true, false}, {40, 0, 2, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " -" + std::to_string(c.shrinks) + " +" +
                     std::to_string(c.enlarges));
        settings.zoom = c.stored;
        Run([&](PrintPreviewDialog& d) {
            for (int i = 0; i < c.shrinks; ++i) {
                TestHooks::ClickItem(d, PrintPreviewDialog::kShrinkId);
            }
            for (int i = 0; i < c.enlarges; ++i) {
                TestHooks::ClickItem(d, PrintPreviewDialog::kEnlargeId);
            }
            EXPECT_EQ(d.preview.scene.scalePercent, c.zoom);
            EXPECT_EQ(Enabled(d, PrintPreviewDialog::kShrinkId), c.canShrink);
            EXPECT_EQ(Enabled(d, PrintPreviewDialog::kEnlargeId), c.canEnlarge);
        });
        EXPECT_EQ(settings.zoom, c.zoom);
    }
}

TEST_F(PrintPreviewFixture, OptionsEnableTheirRadiosAndTheMethodStartsAtCopying)
{
    settings.method = PrintSettings::kMaskMethod;
    settings.split = PrintSettings::kNoSplit;
    data.setup.moves = Moves(30);
    Run([&](PrintPreviewDialog& d) {
        EXPECT_EQ(settings.method, PrintSettings::kCopyMethod);
        EXPECT_TRUE(d.IsDlgButtonChecked(PrintPreviewDialog::kCopyId));
        EXPECT_TRUE(Enabled(d, PrintPreviewDialog::kNoSplitId));
        EXPECT_FALSE(Enabled(d, PrintPreviewDialog::kAbsoluteId)) << "no split: no numbering";
        TestHooks::ClickItem(d, PrintPreviewDialog::kEvery100Id);
        EXPECT_EQ(settings.split, PrintSettings::kEvery100);
        EXPECT_TRUE(Enabled(d, PrintPreviewDialog::kRelativeId));
        TestHooks::ClickItem(d, PrintPreviewDialog::kMoveNumbersId);
        EXPECT_EQ(settings.moveNumbers, 0);
        EXPECT_FALSE(Enabled(d, PrintPreviewDialog::kNoSplitId));
        EXPECT_FALSE(Enabled(d, PrintPreviewDialog::kRelativeId));
        TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
        EXPECT_EQ(settings.background, 0);
        EXPECT_EQ(settings.bitmapStones, 0);
        EXPECT_EQ(d.preview.scene.ownSettings.boardType, BoardDisplaySettings::kTransparentBoard);
        TestHooks::ClickItem(d, PrintPreviewDialog::kQualityId);
        EXPECT_EQ(settings.background, 1);
        EXPECT_EQ(settings.bitmapStones, 1);
        TestHooks::ClickItem(d, PrintPreviewDialog::kPixelId);
        EXPECT_EQ(d.preview.scene.ownSettings.printStoneMode, PrintSettings::kPixelMethod);
    });
}

TEST(PrintSettingsFile, TheEightKeysRoundTripAndAZoomOutOfRangeReadsAsAHundred)
{
    testsupport::TempFolder folder;
    PrintSettings written;
    written.background = 0;
    written.coordinates = 0;
    written.moveNumbers = 1;
    written.bitmapStones = 0;
    written.split = PrintSettings::kEvery50;
    written.numbering = PrintSettings::kRelativeNumbers;
    written.method = PrintSettings::kPixelMethod;
    written.zoom = 70;
    SettingsStore store;
    store.path = folder.Path() + "/設定.ini";
    store.printSettings = &written;
    ASSERT_TRUE(store.Save());
    PrintSettings read;
    SettingsStore reader;
    reader.path = store.path;
    reader.printSettings = &read;
    reader.Load();
    EXPECT_EQ(read.background, 0);
    EXPECT_EQ(read.coordinates, 0);
    EXPECT_EQ(read.moveNumbers, 1);
    EXPECT_EQ(read.bitmapStones, 0);
    EXPECT_EQ(read.split, PrintSettings::kEvery50);
    EXPECT_EQ(read.numbering, PrintSettings::kRelativeNumbers);
    EXPECT_EQ(read.method, PrintSettings::kPixelMethod);
    EXPECT_EQ(read.zoom, 70);

    for (int zoom : {-20, 0, 9, 10, 400, 401, 100000}) {
        SCOPED_TRACE(zoom);
        PropertyList list;
        PrintSettings stored;
        stored.zoom = zoom;
        stored.Exchange(list, false);
        PrintSettings loaded;
        loaded.Exchange(list, true);
        EXPECT_EQ(loaded.zoom, zoom >= 10 && zoom <= 400 ? zoom : 100);
    }
}

TEST_F(PrintPreviewFixture, PrintingWithoutAPrinterWritesOnePdfADiagramAndNeverReplacesOne)
{
    const std::string game = "plain-19x19/honinbo-1941-g1.sgf";
    GameRecord record;
    if (!editortest::ReadSgf(game, record)) {
        GTEST_SKIP() << editortest::MissingGame(game);
    }
    const int total = record.mainLine.Count();
    ASSERT_GT(total, 150);
    ASSERT_LE(total, 200);
    data.setup.size = record.game.rules.boardSize;
    data.setup.setup = record.game.rules.setup;
    data.setup.moves = record.mainLine;
    data.info = record.Info();
    settings.split = PrintSettings::kEvery50;
    Run([&](PrintPreviewDialog& d) {
        TestHooks::RenderToPng(d, testsupport::PicturePath("print-preview.png"));
        TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
        EXPECT_EQ(d.printedCount, 4);
    });
    const auto first = PdfFiles(folder.Path());
    ASSERT_EQ(first.size(), 4u);
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PdfPageCount(bytes), 1);
    }
    settings.split = PrintSettings::kEvery100;
    Run([&](PrintPreviewDialog& d) { TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId); });
    const auto second = PdfFiles(folder.Path());
    EXPECT_EQ(second.size(), 6u);
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        ASSERT_EQ(second.count(name), 1u);
        EXPECT_EQ(second.at(name), bytes) << "an earlier print is kept";
    }
    // Each print names the files it wrote once it has ended: two prints, two messages, each
    // naming the folder, its first and its last file and how many it wrote; the second says why
    // its names have numbers from (5) on.
    const auto& log = TestHooks::MessageBoxLog();
    ASSERT_EQ(log.size(), 2u);
    const std::string told =
        "プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" + folder.Path() + "/\r\n";
    const std::string texts[] = {
        told + "棋譜印刷.pdf ～ 棋譜印刷(4).pdf（4ファイル）",
        told + "棋譜印刷(5).pdf ～ 棋譜印刷(6).pdf（2ファイル）\r\n" + NumberNote("5")};
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_SJIS_EQ(texts[i], log[i].text);
    }
    for (const char* name :
         {"棋譜印刷.pdf", "棋譜印刷(4).pdf", "棋譜印刷(5).pdf", "棋譜印刷(6).pdf"}) {
        EXPECT_EQ(second.count(TextCodec::ToUtf8(name)), 1u) << TextCodec::ToUtf8(name);
    }
}

// A print of five figures without a printer: one message once the last has gone out, naming
// the folder and the first and last of the five files, and the focus is then off 印刷実行, so
// that the Enter that closes the message and one Enter too many print nothing more.
TEST_F(PrintPreviewFixture, SeveralFiguresEndInOneMessageAndAnExtraEnterPrintsNothingMore)
{
    data.setup.moves = Moves(250);
    settings.split = PrintSettings::kEvery50;
    int progressBoxes = 0;
    CountProgressBoxes(progressBoxes);
    bool printFocusedAfter = true;
    Run([&](PrintPreviewDialog& d) {
        TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
        TestHooks::PressKeysInNextMessageBox({Vk::Return});
        d.Item(PrintPreviewDialog::kPrintId)->SetFocus();
        TestHooks::PressKey(*d.Item(PrintPreviewDialog::kPrintId), Vk::Return);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.printedCount, 5);
        // The window manager gives the keyboard back to the preview once the message has gone.
        d.BringToForeground();
        TestHooks::PumpEvents();
        printFocusedAfter = d.Item(PrintPreviewDialog::kPrintId)->HasFocus();
        EXPECT_TRUE(d.Item(DialogResult::Ok)->HasFocus());
        // One Enter too many goes to the button that has the focus.
        TestHooks::PressKeyOnKeyboard(Vk::Return);
        TestHooks::PumpEvents();
    });
    EXPECT_FALSE(printFocusedAfter);
    EXPECT_EQ(progressBoxes, 5);
    EXPECT_EQ(PdfFiles(folder.Path()).size(), 5u);
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    const std::string& text = TestHooks::MessageBoxLog()[0].text;
    EXPECT_SJIS_EQ("プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" +
                       folder.Path() + "/\r\n棋譜印刷.pdf ～ 棋譜印刷(5).pdf（5ファイル）",
                   text);
}

// A print of four figures into a folder where names are taken, by the person's own files before
// it starts or by another program's while it runs: each figure goes to the next free name, and
// the one message names the files as they were written, a range only over names all written by
// the print, and says why they have numbers, each name whole on its line in the box. No one
// else's file is touched.
TEST_F(PrintPreviewFixture, ThePrintNamesThePdfFilesAsWrittenAndNoOther)
{
    const std::string others = "not the print's";
    struct Case {
        const char* what;
        std::vector<std::string> before;  // in the folder before the print
        int takenAtFigure;                // 0: none; else another program takes a name then
        std::vector<std::string> made;    // by the print
        std::string names;                // what the message says of them
    };
    const Case cases[] = {
        {"the person's own files",
         {"棋譜印刷.pdf", "棋譜印刷(2).pdf", "棋譜印刷(4).pdf"},
         0,
         {"棋譜印刷(3).pdf", "棋譜印刷(5).pdf", "棋譜印刷(6).pdf", "棋譜印刷(7).pdf"},
         "棋譜印刷(3).pdf、棋譜印刷(5).pdf ～ 棋譜印刷(7).pdf（4ファイル）\r\n" + NumberNote("3")},
        {"another program's file made while the print runs",
         {},
         2,
         {"棋譜印刷.pdf", "棋譜印刷(3).pdf", "棋譜印刷(4).pdf", "棋譜印刷(5).pdf"},
         "棋譜印刷.pdf、棋譜印刷(3).pdf ～ 棋譜印刷(5).pdf（4ファイル）\r\n" + NumberNote("3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = folder.Path() + "/" + std::to_string(&c - cases);
        ASSERT_TRUE(std::filesystem::create_directory(TextCodec::ToNativePath(out)));
        TestHooks::Reset();
        TestHooks::SimulateNoPrinter(true);
        TestHooks::SetPdfFolder(out);
        for (const std::string& name : c.before) {
            std::ofstream(TextCodec::ToNativePath(out + "/" + name), std::ios::binary) << others;
        }
        int boxes = 0;
        std::function<void()> countNextBox = [&] {
            TestHooks::OnDialogOpen(PrintProgressDialog::kResourceId, [&](Dialog&) {
                if (++boxes == c.takenAtFigure) {
                    std::ofstream(TextCodec::ToNativePath(out + "/棋譜印刷(2).pdf")) << others;
                }
                countNextBox();
            });
        };
        countNextBox();
        data.setup.moves = Moves(200);
        settings.split = PrintSettings::kEvery50;
        TestHooks::MessageBoxLines shown = {{"not shown.pdf"}, {"not shown"}};
        Run([&](PrintPreviewDialog& d) {
            TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
            TestHooks::PressKeysInNextMessageBox({Vk::Return},
                                                 [&] { shown = TestHooks::LongMessageBoxLines(); });
            TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
            EXPECT_EQ(d.printedCount, 4);
        });
        const auto files = PdfFiles(out);
        EXPECT_EQ(files.size(), c.made.size() + (c.takenAtFigure != 0 ? 1 : 0) + c.before.size());
        for (const std::string& name : c.made) {
            SCOPED_TRACE(name);
            ASSERT_EQ(files.count(TextCodec::ToUtf8(name)), 1u);
            EXPECT_TRUE(EndsAsAPdfDoes(files.at(TextCodec::ToUtf8(name))));
        }
        for (const std::string& name : c.before) {
            EXPECT_EQ(files.at(TextCodec::ToUtf8(name)), others) << TextCodec::ToUtf8(name);
        }
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        EXPECT_SJIS_EQ("プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" + out +
                           "/\r\n" + c.names,
                       TestHooks::MessageBoxLog()[0].text);
        // The box may wrap the sentence on the numbers, never a line of names, and cuts none.
        for (const std::string& line : shown.wrapped) {
            EXPECT_EQ(line.find(".pdf"), std::string::npos) << testsupport::Readable(line);
        }
        EXPECT_TRUE(shown.cut.empty()) << testsupport::Readable(testsupport::OnePerLine(shown.cut));
    }
}

// The box that names the written PDF comes once the printing box has gone: it stands over the
// preview alone, and the preview shows its page beneath it as a repaint would.
TEST_F(PrintPreviewFixture, TheBoxNamingThePdfStandsOverThePreviewAlone)
{
    data.setup.moves = Moves(40);
    data.setup.moves.AppendMove(PointOf(3));  // played on an occupied point: a note
    data.info.game.black.name = "本因坊秀策";
    data.info.game.white.name = "井上幻庵因碩";
    std::vector<int> shownUnderTheBox;
    bool previewShown = false;
    Run([&](PrintPreviewDialog& d) {
        TestHooks::PressKeysInNextMessageBox({Vk::Return}, [&] {
            TestHooks::PumpEvents();
            shownUnderTheBox = TestHooks::ShownDialogs();
            previewShown = testsupport::ShownAsRepainted(d.preview, "print-preview-under-box");
        });
        TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
        EXPECT_EQ(d.printedCount, 1);
    });
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    const auto& box = TestHooks::MessageBoxLog()[0];
    EXPECT_EQ(box.text.rfind("プリンタが見つからないため", 0), 0u) << TextCodec::ToUtf8(box.text);
    EXPECT_EQ(box.answer, DialogResult::Ok);
    EXPECT_EQ(std::count(shownUnderTheBox.begin(), shownUnderTheBox.end(),
                         PrintProgressDialog::kResourceId),
              0)
        << "the printing box still stands under the message";
    EXPECT_EQ(std::count(shownUnderTheBox.begin(), shownUnderTheBox.end(),
                         PrintPreviewDialog::kResourceId),
              1);
    EXPECT_TRUE(previewShown);
}

// Without a printer, 用紙設定 says so and where printing will write its PDF files.
TEST_F(PrintPreviewFixture, PaperSetupWithoutAPrinterSaysWherePrintingGoes)
{
    Run([&](PrintPreviewDialog& d) { TestHooks::ClickItem(d, PrintPreviewDialog::kPaperId); });
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    const std::string told = TestHooks::MessageBoxLog()[0].text;
    EXPECT_EQ(told.rfind("プリンタが見つかりません。", 0), 0u) << TextCodec::ToUtf8(told);
    EXPECT_NE(told.find("PDF"), std::string::npos);
    EXPECT_EQ(told.rfind(folder.Path() + "/"), told.size() - folder.Path().size() - 1)
        << TextCodec::ToUtf8(told);
    EXPECT_TRUE(PdfFiles(folder.Path()).empty());  // nothing is printed by it
}

// Without a printer, and with no folder the PDF files can be written to (each of the four ways),
// 用紙設定 says so as a warning in the words 印刷実行 uses: no printer, the folder, and why where
// the system tells; in the box as a person sees it, every line whole. No PDF.
TEST_F(PrintPreviewFixture, PaperSetupWithNeitherPrinterNorAFolderForThePdfSaysWhereAndWhy)
{
    for (const testsupport::NoPdfFolder& c : testsupport::NoPdfFolders(folder.Path())) {
        SCOPED_TRACE(c.what);
        TestHooks::Reset();
        c.Set();
        TestHooks::MessageBoxLines shown = {{"not shown"}, {"not shown"}};
        Run([&](PrintPreviewDialog& d) {
            TestHooks::PressKeysInNextMessageBox({Vk::Return},
                                                 [&] { shown = TestHooks::LongMessageBoxLines(); });
            TestHooks::ClickItem(d, PrintPreviewDialog::kPaperId);
        });
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        const auto& box = TestHooks::MessageBoxLog()[0];
        EXPECT_SJIS_EQ(c.Told(), box.text);
        EXPECT_EQ(box.flags, MessageBoxFlags::Ok | MessageBoxFlags::IconWarning);
        EXPECT_TRUE(shown.wrapped.empty());
        EXPECT_TRUE(shown.cut.empty());
        EXPECT_TRUE(PdfFiles(folder.Path()).empty());
    }
}

// Without a printer, and with no folder the PDF files can be written to (the machine says so,
// the folder is on a disk mounted read-only or closed to the program, or a file stands where
// the folder should be, which stops root too), the preview still shows the page and says
// nothing; a print of five figures ends in one message, once the printing box has gone, saying
// that nothing was printed, with the folder named and why, in the words the other commands use
// for the same folder. The figures after the first are not tried, each behind a box of its
// own, only to fail the same way. No PDF.
TEST_F(PrintPreviewFixture, WithNeitherPrinterNorAFolderForThePdfOneMessageSaysNothingWasPrinted)
{
    for (const testsupport::NoPdfFolder& c : testsupport::NoPdfFolders(folder.Path())) {
        SCOPED_TRACE(c.what);
        TestHooks::Reset();
        c.Set();
        data.setup.moves = Moves(250);
        settings.split = PrintSettings::kEvery50;
        int progressBoxes = 0;
        CountProgressBoxes(progressBoxes);
        std::vector<int> shownUnderTheBox;
        size_t toldBeforePrinting = 0;
        bool pagePreviewed = false;
        Run([&](PrintPreviewDialog& d) {
            TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
            toldBeforePrinting = TestHooks::MessageBoxLog().size();
            // The page stands on the panel, in its own colour.
            const BoardScene& scene = d.preview.scene;
            const Rgb corner = d.preview.offscreen.DC().GetPixel(10, 10);
            pagePreviewed = corner == scene.pageColour.value && corner != scene.panelColour.value;
            TestHooks::PressKeysInNextMessageBox({Vk::Return}, [&] {
                TestHooks::PumpEvents();
                shownUnderTheBox = TestHooks::ShownDialogs();
            });
            TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
            EXPECT_EQ(d.printedCount, 0);
            EXPECT_EQ(d.diagramCount, 5);
        });
        EXPECT_EQ(toldBeforePrinting, 0u) << "the preview says nothing";
        EXPECT_TRUE(pagePreviewed);
        EXPECT_EQ(progressBoxes, 1);
        EXPECT_EQ(std::count(shownUnderTheBox.begin(), shownUnderTheBox.end(),
                             PrintProgressDialog::kResourceId),
                  0);
        ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
        const auto& box = TestHooks::MessageBoxLog()[0];
        EXPECT_SJIS_EQ("5図とも印刷できませんでした。何も印刷されていません。\r\n" + c.Told(),
                       box.text);
        EXPECT_EQ(box.flags & 0xF0u, static_cast<unsigned>(MessageBoxFlags::IconError));
        EXPECT_TRUE(PdfFiles(folder.Path()).empty());
    }
}

// Where the folder of the PDF files goes away in the middle of a print, the figures already
// written stay, and the one message says which figures were not printed, why, and which files
// were written.
TEST_F(PrintPreviewFixture, APrintThatStopsHalfWaySaysWhatWasPrintedAndWhatWasNot)
{
    const std::string out = folder.Path() + "/out";
    ASSERT_TRUE(std::filesystem::create_directory(TextCodec::ToNativePath(out)));
    TestHooks::SetPdfFolder(out);
    data.setup.moves = Moves(250);
    settings.split = PrintSettings::kEvery50;
    int progressBoxes = 0;
    std::function<void()> countNextBox = [&] {
        TestHooks::OnDialogOpen(PrintProgressDialog::kResourceId, [&](Dialog&) {
            if (++progressBoxes == 3) {
                std::filesystem::rename(TextCodec::ToNativePath(out),
                                        TextCodec::ToNativePath(out + "-moved"));
                std::ofstream(TextCodec::ToNativePath(out)) << "a file, not a folder";
            }
            countNextBox();
        });
    };
    countNextBox();
    Run([&](PrintPreviewDialog& d) {
        TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
        TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
        EXPECT_EQ(d.printedCount, 2);
    });
    EXPECT_EQ(progressBoxes, 3);
    EXPECT_EQ(PdfFiles(out + "-moved").size(), 2u);
    ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
    const auto& box = TestHooks::MessageBoxLog()[0];
    EXPECT_SJIS_EQ(
        "5図のうち3図（101～250手）を印刷できませんでした。\r\n"
        "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。\r\n" +
            out + "/\r\nフォルダがありません。\r\n\r\n" +
            "プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" + out +
            "/\r\n棋譜印刷.pdf ～ 棋譜印刷(2).pdf（2ファイル）",
        box.text);
    EXPECT_EQ(box.flags & 0xF0u, static_cast<unsigned>(MessageBoxFlags::IconWarning));
}

TEST_F(PrintPreviewFixture, HelpOpensItsPage)
{
    TestHooks::InterceptProcessStarts(true);
    Run([](PrintPreviewDialog& d) { TestHooks::PressKey(d, Vk::F1); });
    ASSERT_EQ(TestHooks::StartedProcesses().size(), 1u);
    EXPECT_SJIS_EQ("Dlog印刷", TestHooks::StartedProcesses()[0].arguments.at(1));
}

namespace {

std::string NoteText(const PositionNote& note)
{
    return std::to_string(note.evaluation) + ":" + testsupport::Readable(note.comment);
}

}  // namespace

// Each figure of moves a to b carries the evaluation and comment of the position after b: the
// preview shows the last figure's, and each figure goes to paper with its own. A position past
// the notes the item brought has none.
TEST_F(PrintPreviewFixture, EachFigureCarriesTheNoteOfThePositionAfterItsLastMove)
{
    struct Case {
        int total;
        int split;
        std::vector<int> ends;  // of the figures, in order
    };
    const Case cases[] = {
        {120, PrintSettings::kNoSplit, {120}},
        {120, PrintSettings::kEvery50, {50, 100, 120}},
        {130, PrintSettings::kEvery100, {100, 130}},
        {0, PrintSettings::kEvery50, {0}},
    };
    // Notes for the positions 0 to 120 only.
    PrintData notes;
    notes.notes.resize(121);
    for (int n : {0, 50, 100, 120}) {
        notes.notes[n].evaluation = 200 + n;
        notes.notes[n].comment = "第" + std::to_string(n) + "手の局面\r\n二行目";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " moves, split " + std::to_string(c.split));
        TestHooks::Reset();
        TestHooks::SetPdfFolder(folder.Path());
        TestHooks::SimulateNoPrinter(true);
        settings.split = c.split;
        data.setup.moves = Moves(c.total);
        data.notes = notes.notes;
        std::vector<std::string> expected;
        for (int end : c.ends) {
            expected.push_back(NoteText(notes.NoteAfter(end)));
        }
        // Each figure is read as its printing box opens, before the next one is built.
        std::vector<std::string> printed;
        std::function<void()> readNextPrint = [&] {
            TestHooks::OnDialogOpen(PrintProgressDialog::kResourceId, [&](Dialog& box) {
                auto& progress = dynamic_cast<PrintProgressDialog&>(box);
                printed.push_back(NoteText(progress.page->scene.GetPosition().note));
                readNextPrint();
            });
        };
        readNextPrint();
        Run([&](PrintPreviewDialog& d) {
            EXPECT_EQ(expected.back(), NoteText(d.preview.scene.GetPosition().note))
                << "the preview shows the last figure";
            // Drawn stones straight onto the page: the quicker print.
            TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
            TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
            EXPECT_EQ(static_cast<int>(c.ends.size()), d.printedCount);
        });
        EXPECT_EQ(expected, printed);
    }
}

// A print to PDF files on a disk that fills up counts a figure as printed only when its file was
// written whole: the file cut short is removed, the figures after it are not tried, and the one
// message names the files written and the figures not printed, with why (the disk is full). No
// file is left cut short; with no room at all nothing is printed and no file is left.
TEST_F(PrintPreviewFixture, APrintOnAFullDiskSaysWhatWasPrintedAndLeavesNoBrokenPdf)
{
    data.setup.moves = Moves(250);
    settings.split = PrintSettings::kEvery50;
    // The five files as a disk with room for all of them has them.
    const std::string roomy = folder.Path() + "/roomy";
    ASSERT_TRUE(std::filesystem::create_directory(TextCodec::ToNativePath(roomy)));
    TestHooks::SetPdfFolder(roomy);
    Run([&](PrintPreviewDialog& d) {
        TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
        TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
    });
    const auto whole = PdfFiles(roomy);
    ASSERT_EQ(5u, whole.size());
    const auto size = [&](const char* name) {
        return static_cast<long long>(whole.at(TextCodec::ToUtf8(name)).size());
    };
    const long long first = size("棋譜印刷.pdf");
    const long long second = size("棋譜印刷(2).pdf");
    const long long third = size("棋譜印刷(3).pdf");

    const std::string notWritten = "次のフォルダにPDFファイルを書き込めませんでした。\r\n";
    const std::string fullDisk = "\r\nディスクの空きが足りません。";
    struct Case {
        const char* what;
        long long room;
        int boxes;    // printing boxes shown
        int printed;  // whole files left
        std::string told;
    };
    const std::string out = folder.Path() + "/out";
    const Case cases[] = {
        {"room for two files and half the third", first + second + third / 2, 3, 2,
         "5図のうち3図（101～250手）を印刷できませんでした。\r\n" + notWritten + out + "/" +
             fullDisk + "\r\n\r\nプリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" +
             out + "/\r\n棋譜印刷.pdf ～ 棋譜印刷(2).pdf（2ファイル）"},
        {"room for the first file but its last byte", first - 1, 1, 0,
         "5図とも印刷できませんでした。何も印刷されていません。\r\n" + notWritten + out + "/" +
             fullDisk},
        {"no room at all", 0, 1, 0,
         "5図とも印刷できませんでした。何も印刷されていません。\r\n" + notWritten + out + "/" +
             fullDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(TextCodec::ToNativePath(out));
        ASSERT_TRUE(std::filesystem::create_directory(TextCodec::ToNativePath(out)));
        TestHooks::Reset();
        TestHooks::SimulateNoPrinter(true);
        TestHooks::SetPdfFolder(out);
        TestHooks::SimulatePdfDiskRoom(c.room);
        int boxes = 0;
        CountProgressBoxes(boxes);
        Run([&](PrintPreviewDialog& d) {
            TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
            TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
            EXPECT_EQ(c.printed, d.printedCount);
        });
        EXPECT_EQ(c.boxes, boxes) << "the figures after the file cut short are not tried";
        const auto left = PdfFiles(out);
        EXPECT_EQ(static_cast<size_t>(c.printed), left.size());
        for (const auto& [name, bytes] : left) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(EndsAsAPdfDoes(bytes));
            EXPECT_EQ(whole.at(name).size(), bytes.size());
        }
        ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
        const auto& box = TestHooks::MessageBoxLog()[0];
        EXPECT_SJIS_EQ(c.told, box.text);
        EXPECT_EQ(box.flags & 0xF0u,
                  static_cast<unsigned>(c.printed > 0 ? MessageBoxFlags::IconWarning
                                                      : MessageBoxFlags::IconError));
    }
}

// The same where the system itself refuses the write (a file may grow no larger than the
// limit this process runs under): nothing is printed, the message says so, and no file is left.
TEST_F(PrintPreviewFixture, APdfTheSystemRefusesToWriteIsNotPrinted)
{
    data.setup.moves = Moves(250);
    settings.split = PrintSettings::kEvery50;
    int boxes = 0;
    CountProgressBoxes(boxes);
    {
        const filetest::FileSizeLimit limit(2000);
        Run([&](PrintPreviewDialog& d) {
            TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
            TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
            EXPECT_EQ(0, d.printedCount);
        });
    }
    EXPECT_EQ(1, boxes);
    EXPECT_TRUE(PdfFiles(folder.Path()).empty());
    ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
    const std::string told = TestHooks::MessageBoxLog()[0].text;
    EXPECT_SJIS_EQ(
        "5図とも印刷できませんでした。何も印刷されていません。\r\n"
        "次のフォルダにPDFファイルを書き込めませんでした。\r\n" +
            folder.Path() + "/\r\nファイルが書き込める大きさの上限を超えます。",
        told);
}

// A PDF file's name that another program takes after the print chose it, or that a link to
// nothing holds, is left as it is: the figure goes to the next free name, and the message names
// the file written.
TEST_F(PrintPreviewFixture, APdfNameTakenMeanwhileGivesWayToTheNextFreeName)
{
    data.setup.moves = Moves(40);
    const std::string others = "another program's file";
    struct Case {
        const char* what;
        std::function<void(const std::string& out)> take;
        bool link;
    };
    const Case cases[] = {
        {"another program makes the file meanwhile",
         [&](const std::string&) {
             TestHooks::BeforePdfFileMade([&](const std::string& path) {
                 std::ofstream(TextCodec::ToNativePath(path), std::ios::binary) << others;
             });
         },
         false},
        {"a link to nothing holds the name",
         [](const std::string& out) {
             std::filesystem::create_symlink(TextCodec::ToNativePath(out + "/nowhere"),
                                             TextCodec::ToNativePath(out + "/棋譜印刷.pdf"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = folder.Path() + "/" + (c.link ? "link" : "taken");
        ASSERT_TRUE(std::filesystem::create_directory(TextCodec::ToNativePath(out)));
        TestHooks::Reset();
        TestHooks::SimulateNoPrinter(true);
        TestHooks::SetPdfFolder(out);
        c.take(out);
        Run([&](PrintPreviewDialog& d) {
            TestHooks::ClickItem(d, PrintPreviewDialog::kSpeedId);
            TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
            EXPECT_EQ(1, d.printedCount);
        });
        const std::string first = TextCodec::ToNativePath(out + "/棋譜印刷.pdf");
        if (c.link) {
            EXPECT_TRUE(std::filesystem::is_symlink(first));
            EXPECT_FALSE(std::filesystem::exists(first)) << "nothing was made through the link";
        } else {
            std::ifstream in(first, std::ios::binary);
            EXPECT_EQ(others, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        const auto written = PdfFiles(out);
        ASSERT_EQ(1u, written.count(TextCodec::ToUtf8("棋譜印刷(2).pdf")));
        EXPECT_TRUE(EndsAsAPdfDoes(written.at(TextCodec::ToUtf8("棋譜印刷(2).pdf"))));
        ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
        EXPECT_SJIS_EQ("プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" + out +
                           "/\r\n棋譜印刷(2).pdf（1ファイル）\r\n" + NumberNote("2"),
                       TestHooks::MessageBoxLog()[0].text);
    }
}

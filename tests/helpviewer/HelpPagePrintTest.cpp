#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelpViewerTestSupport.h"
#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpPagePrint.h"
#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"

namespace {

using helptest::RunHelpWindow;

std::vector<std::string> PrintLines(const std::string& pageAttributes)
{
    std::vector<std::string> lines = {
        "<head><title>印刷</title><window width=600 height=500></head>",
        "<page name=Main " + pageAttributes + ">",
        "<font color=#c00000 bold=1 size=9,18>印刷の見本</font><br>",
        "<jump jname=Main value=リンクの文字><br>",
    };
    for (int i = 1; i <= 60; ++i) {
        lines.push_back("本文の" + std::to_string(i) + "行目です。<br>");
    }
    lines.push_back("</page>");
    return lines;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pages of a PDF file as Qt writes them: one page object each.
int CountPdfPages(const std::string& pdf)
{
    std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

bool IsInk(Rgb colour, Rgb background)
{
    return colour != background && colour != kInvalidColor;
}

class HelpPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        Prepare();
    }
    // No printer, and the PDF files in the test's folder; nothing else set.
    void Prepare()
    {
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        TestHooks::SimulateNoPrinter(true, true);
        TestHooks::SetPdfFolder(folder.Path());
    }
    void TearDown() override { TestHooks::Reset(); }

    std::string PdfPath() const
    {
        return folder.Path() + "/" + TextCodec::ToUtf8("ヘルプの印刷.pdf");
    }

    testsupport::TempFolder folder;
};

}  // namespace

TEST_F(HelpPrinting, PrintsOnePageIntoThePdfWithoutAPrinter)
{
    const std::string file = helptest::WriteHelpFile(folder.Path(), "help.txt", PrintLines(""));
    RunHelpWindow(file, "Main", [](HelpDialog& help) {
        TestHooks::ClickItem(help, HelpDialog::kPrintId);
        TestHooks::PumpEvents();
    });
    const std::string pdf = ReadBytes(PdfPath());
    ASSERT_FALSE(pdf.empty()) << "no PDF was written";
    EXPECT_EQ(0, pdf.compare(0, 5, "%PDF-"));
    EXPECT_EQ(1, CountPdfPages(pdf));
    // The person is told once where the page went.
    ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
    const std::string told = TestHooks::MessageBoxLog()[0].text;
    EXPECT_SJIS_EQ("プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" +
                       TextCodec::FromNativePath(folder.Path()) +
                       "/\r\nヘルプの印刷.pdf（1ファイル）",
                   told);
}

// The picture shows what the view shows at its scroll position, on white: its ink lies where
// the view's ink lies, also on a page that sets its own line height.
TEST_F(HelpPrinting, ThePictureShowsThePartOfThePageInTheView)
{
    for (const char* attributes : {"", "lineheight=20"}) {
        SCOPED_TRACE(attributes);
        const std::string file =
            helptest::WriteHelpFile(folder.Path(), "help.txt", PrintLines(attributes));
        RunHelpWindow(file, "Main", [&](HelpDialog& help) {
            help.Scroll(ScrollCode::PageDown);
            ASSERT_GT(help.view.top, 1);
            OffscreenBitmap picture;
            HelpPagePrint::DrawPicture(help.view, help.document, picture);
            const PixelRect view = help.view.Window::ClientRect();
            EXPECT_EQ(view.Width() + 1, picture.DC().GetClipBox().Width());
            EXPECT_EQ(view.Height() + 1, picture.DC().GetClipBox().Height());
            if (*attributes == '\0') {
                picture.Bitmap().SavePng(testsupport::PicturePath("help-print-picture.png"));
            }
            const Rgb white = MakeRgb(255, 255, 255);
            const Rgb viewBackground = help.view.backgroundColour.value;
            int ink = 0;
            int differences = 0;
            for (int y = 0; y < view.Height(); y += 2) {
                for (int x = 0; x < view.Width(); x += 2) {
                    bool printed = IsInk(picture.DC().GetPixel(x, y), white);
                    bool shown = IsInk(help.view.offscreen.DC().GetPixel(x, y), viewBackground);
                    ink += printed ? 1 : 0;
                    differences += printed != shown ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 200);
            EXPECT_EQ(0, differences);
        });
    }
}

TEST_F(HelpPrinting, TheScaleIsSixUnlessThePageIsTooSmallForIt)
{
    const struct {
        PixelSize picture;
        PixelSize page;
        double scale;
    } cases[] = {
        {{500, 700}, {4488, 6543}, 6.0},             // A4 at 600 dpi: six times fits
        {{1000, 700}, {4488, 6543}, 4.488},          // a widened window: the width decides
        {{500, 1200}, {4488, 6543}, 6543.0 / 1200},  // a tall one: the height decides
        {{500, 700}, {2250, 3300}, 4.5},             // a 300-dpi printer
        {{500, 700}, {500, 700}, 1.0},
        {{0, 0}, {4488, 6543}, 6.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.cx);
        double scale = HelpPagePrint::FitScale(c.picture, c.page);
        EXPECT_DOUBLE_EQ(c.scale, scale);
        EXPECT_LE(static_cast<int>(c.picture.cx * scale), c.page.cx);
        EXPECT_LE(static_cast<int>(c.picture.cy * scale), c.page.cy);
    }
}

TEST_F(HelpPrinting, AWidenedWindowIsPrintedToFit)
{
    const std::string file = helptest::WriteHelpFile(folder.Path(), "help.txt", PrintLines(""));
    RunHelpWindow(file, "Main", [](HelpDialog& help) {
        const PixelRect r = help.view.Window::RectInParent();
        help.view.MoveWindow(r.left, r.top, 1200, r.Height());
        help.Refresh();
        OffscreenBitmap picture;
        HelpPagePrint::DrawPicture(help.view, help.document, picture);
        EXPECT_TRUE(HelpPagePrint::Print(picture));
    });
    EXPECT_EQ(1, CountPdfPages(ReadBytes(PdfPath())));
}

// Without a printer, and with no folder the PDF file can be written to (the machine says so, the
// folder is on a disk mounted read-only or closed to the program, or a file stands where the
// folder should be), the help print says that the page was not printed and why, in the record
// print's words: the folder and, where the system tells, the reason. The window stays as it was.
TEST_F(HelpPrinting, WithNeitherPrinterNorAFolderForThePdfItSaysWhichFolderAndWhy)
{
    const std::string file = helptest::WriteHelpFile(folder.Path(), "help.txt", PrintLines(""));
    for (const testsupport::NoPdfFolder& c : testsupport::NoPdfFolders(folder.Path())) {
        SCOPED_TRACE(c.what);
        Prepare();
        c.Set();
        std::string page;
        RunHelpWindow(file, "Main", [&](HelpDialog& help) {
            TestHooks::ClickItem(help, HelpDialog::kPrintId);
            TestHooks::PumpEvents();
            page = helptest::PageName(help.document);
        });
        ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
        EXPECT_SJIS_EQ(std::string(HelpPagePrint::kNotPrintedText) + "\r\n" + c.Told(),
                       TestHooks::MessageBoxLog()[0].text);
        EXPECT_EQ("Main", page);
        EXPECT_TRUE(ReadBytes(PdfPath()).empty());
    }
}

// A PDF file that is not written whole leaves no broken file, and the person learns that the
// page was not printed, where, and why where the system said why: a disk that fills up while
// the file is written, and a file that fails with no error number to tell (here another
// program removes it while it is written, so that it is not found whole after the job), which
// is told as the record print tells it.
TEST_F(HelpPrinting, APdfNotWrittenWholeIsToldAndNotKept)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string reason;
    };
    const std::string nl = "\r\n";
    const Case cases[] = {
        {"a disk that fills up", [] { TestHooks::SimulatePdfDiskRoom(2000); },
         nl + "ディスクの空きが足りません。"},
        {"no error number",
         [] {
             TestHooks::WhilePdfFileWritten([](const std::string& path) {
                 std::filesystem::remove(TextCodec::ToNativePath(path));
             });
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        c.fail();
        const std::string file = helptest::WriteHelpFile(folder.Path(), "help.txt", PrintLines(""));
        RunHelpWindow(file, "Main", [](HelpDialog& help) {
            TestHooks::ClickItem(help, HelpDialog::kPrintId);
            TestHooks::PumpEvents();
        });
        ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
        EXPECT_SJIS_EQ(std::string(HelpPagePrint::kNotPrintedText) + nl +
                           "次のフォルダにPDFファイルを書き込めませんでした。" + nl +
                           TextCodec::FromNativePath(folder.Path()) + "/" + c.reason,
                       TestHooks::MessageBoxLog()[0].text);
        EXPECT_FALSE(std::filesystem::exists(PdfPath()));
    }
}

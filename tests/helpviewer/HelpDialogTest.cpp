#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelpViewerTestSupport.h"
#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpIcon.h"
#include "markup/MarkupCodes.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using helptest::PageName;
using helptest::RunHelpWindow;

// A small help set: a contents page, a page of 100 lines (each 25 pixels high in the view) and
// a short page.
std::vector<std::string> HelpLines(const std::string& head)
{
    std::vector<std::string> lines = {head};
    lines.push_back("<page name=Main>");
    lines.push_back(
        "目次<br><jump jname=Long value=長いページ><br>"
        "<jump jname=Short value=短いページ><br><jump jname=Nowhere value=無い><br>");
    lines.push_back("</page>");
    lines.push_back("<page name=Long>");
    lines.push_back("<jump jname=Main value=目次へ>行1<br>");
    for (int i = 2; i <= 100; ++i) {
        std::string link = i == 30 ? "<jump jname=Short value=短いページへ>" : "";
        lines.push_back(link + "行" + std::to_string(i) + "<br>");
    }
    lines.push_back("</page>");
    lines.push_back("<page name=Short>短いページ<br></page>");
    return lines;
}

constexpr const char* kHead = "<head><title>入門</title><window width=600 height=500></head>";

class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
    }

    std::string Write(const std::string& head)
    {
        return helptest::WriteHelpFile(folder.Path(), "help.txt", HelpLines(head));
    }

    // Makes the view 499 pixels high, so that a page of the scroll bar is 20 lines of 25.
    static void TwentyLinesHigh(HelpDialog& help)
    {
        const PixelRect r = help.view.Window::RectInParent();
        help.view.MoveWindow(r.left, r.top, r.Width(), 499);
        help.Refresh();
    }

    static int Line(const HelpDialog& help) { return (help.view.top + 25) / 25; }

    // Moves the mouse onto link n of the view and clicks there.
    static void ClickLink(HelpDialog& help, int n)
    {
        const Rect& r = help.view.links[n].rect;
        const int x = (r.left + r.right) / 2;
        const int y = (r.top + r.bottom) / 2;
        TestHooks::MoveMouse(help.view, x, y);
        TestHooks::ClickAt(help.view, x, y);
        TestHooks::PumpEvents();
    }

    testsupport::TempFolder folder;
};

std::string FirstText(const MarkupDocument& document)
{
    const MarkupElementList& page = document.currentPage;
    return page[page.IndexOfCode(MarkupTagCode::kText)].attributes.Text(MarkupAttrCode::kValue);
}

}  // namespace

TEST_F(HelpWindow, CaptionNamesTheHeadsTitle)
{
    const struct {
        const char* head;
        const char* caption;
    } cases[] = {
        {"<head><title>入門</title></head>", "ヘルプ 入門"},
        {"<head><title> 　</title></head>", "ヘルプ"},
        {"<head></head>", "ヘルプ"},
        {"", "ヘルプ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        std::string caption;
        RunHelpWindow(Write(c.head), "Main", [&](HelpDialog& help) { caption = help.GetText(); });
        EXPECT_SJIS_EQ(c.caption, caption);
    }
}

TEST_F(HelpWindow, TakesItsSizeFromTheHeadWithinTheScreen)
{
    const PixelRect screen = Platform::AvailableScreenArea();
    PixelRect sized;
    PixelRect widthOnly;
    PixelRect overLarge;
    RunHelpWindow(Write(kHead), "Main", [&](HelpDialog& help) { sized = help.WindowRect(); });
    RunHelpWindow(Write("<head><window width=600></head>"), "Main",
                  [&](HelpDialog& help) { widthOnly = help.WindowRect(); });
    RunHelpWindow(Write("<head><window width=100000 height=99999></head>"), "Main",
                  [&](HelpDialog& help) { overLarge = help.WindowRect(); });
    EXPECT_EQ(599, sized.Width());
    EXPECT_EQ(499, sized.Height());
    EXPECT_EQ(599, widthOnly.Width());
    EXPECT_LT(widthOnly.Height(), 100);  // as low as the window system allows
    EXPECT_LE(overLarge.Width(), screen.Width());
    EXPECT_LE(overLarge.Height(), screen.Height());
    EXPECT_GT(overLarge.Width(), 599);
    for (const PixelRect& r : {sized, overLarge}) {  // on the screen
        EXPECT_GE(r.left, screen.left);
        EXPECT_GE(r.top, screen.top);
        EXPECT_LE(r.right, screen.right);
        EXPECT_LE(r.bottom, screen.bottom);
    }
}

TEST_F(HelpWindow, TheViewAndTheButtonsFollowTheHeadsSize)
{
    PixelRect viewBefore;
    PixelRect viewAfter;
    PixelRect exitAfter;
    PixelRect backAfter;
    PixelRect backBefore;
    PixelRect client;
    RunHelpWindow(Write("<head></head>"), "Main", [&](HelpDialog& help) {
        viewBefore = help.view.Window::RectInParent();
        backBefore = help.backButton.RectInParent();
    });
    RunHelpWindow(Write(kHead), "Main", [&](HelpDialog& help) {
        viewAfter = help.view.Window::RectInParent();
        exitAfter = help.exitButton.RectInParent();
        backAfter = help.backButton.RectInParent();
        client = help.ClientRect();
    });
    EXPECT_EQ(viewBefore.left, viewAfter.left);
    EXPECT_EQ(viewBefore.top, viewAfter.top);
    EXPECT_EQ(backBefore, backAfter);  // Back, Forward and Print stay
    EXPECT_LE(viewAfter.bottom, exitAfter.top);
    EXPECT_LE(exitAfter.right, client.right);
    EXPECT_LE(exitAfter.bottom, client.bottom);
    EXPECT_GT(exitAfter.top, client.bottom - 40);
}

TEST_F(HelpWindow, ScrollsByLinesAndPagesWithinThePage)
{
    const std::string file = Write(kHead);
    RunHelpWindow(file, "Long", [&](HelpDialog& help) {
        TwentyLinesHigh(help);
        EXPECT_EQ(100, help.scrollBar.range.area.Height());
        EXPECT_EQ(20, help.scrollBar.range.cellSize.y);
        const struct {
            const char* what;
            std::function<void()> act;
            int line;
        } steps[] = {
            {"Page Down key", [&] { TestHooks::PressKey(help.exitButton, Vk::Next); }, 21},
            {"Down key", [&] { TestHooks::PressKey(help.exitButton, Vk::Down); }, 22},
            {"Up key", [&] { TestHooks::PressKey(help.exitButton, Vk::Up); }, 21},
            {"Page Up key", [&] { TestHooks::PressKey(help.exitButton, Vk::Prior); }, 1},
            {"Page Up at the top", [&] { TestHooks::PressKey(help.exitButton, Vk::Prior); }, 1},
            {"bar page down", [&] { TestHooks::Scroll(help.scrollBar, ScrollCode::PageDown); }, 21},
            {"bar line down", [&] { TestHooks::Scroll(help.scrollBar, ScrollCode::LineDown); }, 22},
            {"bar thumb", [&] { TestHooks::Scroll(help.scrollBar, ScrollCode::ThumbPosition, 49); },
             50},
            {"bar thumb past the end",
             [&] { TestHooks::Scroll(help.scrollBar, ScrollCode::ThumbPosition, 99); }, 81},
            {"Page Down at the end", [&] { TestHooks::PressKey(help.exitButton, Vk::Next); }, 81},
            {"Down at the end", [&] { TestHooks::PressKey(help.exitButton, Vk::Down); }, 81},
            {"other codes do nothing", [&] { help.Scroll(ScrollCode::EndScroll); }, 81},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            TestHooks::PumpEvents();
            EXPECT_EQ(step.line, Line(help));
            EXPECT_EQ((step.line - 1) * 25 + 1, help.view.top);
            EXPECT_EQ(step.line - 1, help.scrollBar.GetScrollPos());
        }
    });
}

TEST_F(HelpWindow, AShortPageStaysAtItsFirstLine)
{
    RunHelpWindow(Write(kHead), "Short", [&](HelpDialog& help) {
        for (int code :
             {ScrollCode::LineDown, ScrollCode::PageDown, ScrollCode::LineUp, ScrollCode::PageUp}) {
            SCOPED_TRACE(code);
            help.Scroll(code);
            EXPECT_EQ(1, help.view.top);
        }
        help.Scroll(ScrollCode::ThumbPosition, 7);
        EXPECT_EQ(1, help.view.top);
        TestHooks::PressKey(help.exitButton, Vk::Next);
        EXPECT_EQ(1, help.view.top);
    });
}

TEST_F(HelpWindow, LinksOpenTheirPageAtTheTopAndBackAndForwardKeepTheOffset)
{
    RunHelpWindow(Write(kHead), "Main", [&](HelpDialog& help) {
        TwentyLinesHigh(help);
        EXPECT_FALSE(help.backButton.IsEnabled());
        ClickLink(help, 1);
        EXPECT_EQ("Long", PageName(help.document));
        EXPECT_EQ(1, help.view.top);
        EXPECT_TRUE(help.backButton.IsEnabled());
        EXPECT_FALSE(help.forwardButton.IsEnabled());

        TestHooks::PressKey(help.exitButton, Vk::Next);
        EXPECT_EQ(501, help.view.top);
        TestHooks::ClickItem(help, HelpDialog::kBackId);
        EXPECT_EQ("Main", PageName(help.document));
        EXPECT_EQ(501, help.view.top);
        EXPECT_TRUE(help.forwardButton.IsEnabled());
        TestHooks::ClickItem(help, HelpDialog::kForwardId);
        EXPECT_EQ("Long", PageName(help.document));
        EXPECT_EQ(501, help.view.top);

        // A link on the scrolled page shows its page from the top.
        ClickLink(help, 2);
        EXPECT_EQ("Short", PageName(help.document));
        EXPECT_EQ(1, help.view.top);
        EXPECT_FALSE(help.forwardButton.IsEnabled());

        // Backspace goes back whichever control has the focus.
        TestHooks::PressKey(help.printButton, Vk::Back);
        EXPECT_EQ("Long", PageName(help.document));
        TestHooks::PressKey(help.backButton, Vk::Back);
        EXPECT_EQ("Main", PageName(help.document));
    });
}

TEST_F(HelpWindow, AClickBesideTheLinksChangesNothing)
{
    RunHelpWindow(Write(kHead), "Main", [&](HelpDialog& help) {
        const PixelRect client = help.view.Window::ClientRect();
        const int x = client.Width() - 10;
        const int y = client.Height() - 10;
        TestHooks::MoveMouse(help.view, x, y);
        TestHooks::ClickAt(help.view, x, y);
        TestHooks::PumpEvents();
        EXPECT_EQ("Main", PageName(help.document));
        EXPECT_EQ(1, help.document.history.entries.GetCount());
        EXPECT_EQ(1, help.view.top);
    });
}

TEST_F(HelpWindow, AMissingPageSaysSo)
{
    const std::string file = Write(kHead);
    std::string shown;
    RunHelpWindow(file, "Nowhere", [&](HelpDialog& help) { shown = FirstText(help.document); });
    EXPECT_SJIS_EQ(MarkupDocument::kMissingPageText, shown);
    RunHelpWindow(file, "Main", [&](HelpDialog& help) {
        ClickLink(help, 3);
        shown = FirstText(help.document);
    });
    EXPECT_SJIS_EQ(MarkupDocument::kMissingPageText, shown);
    RunHelpWindow(folder.Path() + "/missing.txt", "Main",
                  [&](HelpDialog& help) { shown = FirstText(help.document); });
    EXPECT_SJIS_EQ(MarkupDocument::kMissingPageText, shown);
}

TEST_F(HelpWindow, EscAndTheExitButtonEndTheWindow)
{
    const std::string file = Write(kHead);
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        HelpDialog dialog;
        dialog.commandLine = HelpViewerCommandLine::Read(CommandLine({"Kiyoview", file}), "/", "/");
        TestHooks::OnDialogOpen(HelpDialog::kResourceId, [byKey](Dialog& opened) {
            if (byKey) {
                TestHooks::PressKey(opened, Vk::Escape);
            } else {
                TestHooks::ClickItem(opened, HelpDialog::kExitId);
            }
        });
        EXPECT_EQ(byKey ? DialogResult::Cancel : DialogResult::Ok, dialog.DoModal());
    }
}

TEST(HelpIcon, HasALargeAndASmallPictureOfSixteenColours)
{
    for (int size : {HelpIcon::kLarge, HelpIcon::kSmall}) {
        SCOPED_TRACE(size);
        GdiBitmap picture;
        ASSERT_TRUE(HelpIcon::Load(size, picture));
        EXPECT_EQ((PixelSize{size, size}), picture.Size());
        std::vector<Rgb> pixels = picture.Pixels();
        std::sort(pixels.begin(), pixels.end());
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
        EXPECT_LE(pixels.size(), 16u);
        EXPECT_GE(pixels.size(), 6u);
    }
    GdiBitmap none;
    EXPECT_FALSE(HelpIcon::Load(24, none));
}

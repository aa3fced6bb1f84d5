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
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "support/ScreenTestSupport.h"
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
    // The shipped help's margins, and a last line without a line break.
    lines.push_back("<page name=Margins yohaku=10,6,8,6>");
    for (int i = 1; i <= 80; ++i) {
        lines.push_back("余白のある行" + std::to_string(i) + "<br>");
    }
    lines.push_back("<jump jname=Main value=最後の行>");
    lines.push_back("</page>");
    // A line far wider than the window, with a link at its end.
    std::string wide = "<page name=Wide yohaku=10,6,8,6>";
    for (int i = 0; i < 80; ++i) {
        wide += "碁";
    }
    lines.push_back(wide + "<jump jname=Main value=行末><br>次の行<br></page>");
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

    // Gives the window a size and waits until its controls have followed.
    static void Resize(HelpDialog& help, int width, int height)
    {
        const PixelRect w = help.WindowRect();
        help.MoveWindow(w.left, w.top, width, height);
        EXPECT_TRUE(testsupport::SettleRelayout(help));
    }

    // The pixels between the bottom of the page's last line and the bottom of the part of the
    // view that lines may use (the view less its bottom margin); -1 when the line is not shown.
    static int RoomBelowTheLastLine(const HelpDialog& help, int bottomMargin)
    {
        const MarkupElementList& links = help.view.links;
        const MarkupElement& last = links[links.GetCount()];
        if (!last.HasRect()) {
            return -1;
        }
        // Lines may reach one pixel past the client height, as the layout counts its area.
        const int lineBottom = last.rect.top + 25;
        return help.view.Window::ClientRect().Height() + 1 - bottomMargin - lineBottom;
    }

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
    int lowest = 0;  // the window as low as it goes without a size from the head
    RunHelpWindow(Write("<head></head>"), "Main", [&](HelpDialog& help) {
        const PixelRect r = help.WindowRect();
        help.MoveWindow(r.left, r.top, r.Width(), 1);
        TestHooks::PumpEvents();
        lowest = help.WindowRect().Height();
    });
    RunHelpWindow(Write("<head><window width=100000 height=99999></head>"), "Main",
                  [&](HelpDialog& help) { overLarge = help.WindowRect(); });
    EXPECT_EQ(599, sized.Width());
    EXPECT_EQ(499, sized.Height());
    EXPECT_EQ(599, widthOnly.Width());
    EXPECT_EQ(lowest, widthOnly.Height());  // as low as the window allows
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

// The scroll bar's last position shows the page's last line whole, with less than a line of
// room below it, at every size of the window; after the window grows the page comes down as far
// as the larger view allows.
TEST_F(HelpWindow, TheLastLineOfALongPageCanBeReachedAtEverySize)
{
    const struct {
        int width;
        int height;
    } sizes[] = {{467, 389}, {777, 555}, {1280, 1024}, {600, 500}, {520, 900}};
    RunHelpWindow(Write(kHead), "Margins", [&](HelpDialog& help) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
            Resize(help, size.width, size.height);
            const int before = RoomBelowTheLastLine(help, 6);
            if (before >= 0) {
                EXPECT_LT(before, 25) << "a blank strip after growing";
            }
            TestHooks::Scroll(help.scrollBar, ScrollCode::ThumbPosition, 9999);
            TestHooks::PumpEvents();
            const int room = RoomBelowTheLastLine(help, 6);
            EXPECT_GE(room, 0) << "the last line is out of reach";
            EXPECT_LT(room, 25) << "a blank strip below the last line";
            EXPECT_EQ(81, help.scrollBar.range.area.Height());
            const std::string name = "kiyoview-end-" + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + ".png";
            EXPECT_TRUE(TestHooks::RenderToPng(help, testsupport::PicturePath(name)));
        }
    });
}

// A line wider than the view can be read to its end: a bar under the view and the Left and
// Right keys move the page sideways; a link shows its page from its left edge.
TEST_F(HelpWindow, AWideLineScrollsSidewaysToItsEnd)
{
    RunHelpWindow(Write(kHead), "Wide", [&](HelpDialog& help) {
        Resize(help, 480, 400);
        ASSERT_TRUE(help.view.SidewaysBarShown());
        const int viewWidth = help.view.Window::ClientRect().Width();
        TestHooks::PressKey(help.exitButton, Vk::Right);
        EXPECT_EQ(MarkupView::kSidewaysStep, help.view.left);
        TestHooks::PressKey(help.exitButton, Vk::Left);
        EXPECT_EQ(0, help.view.left);
        TestHooks::Scroll(help.view.sidewaysBar, ScrollCode::ThumbPosition, 100000);
        TestHooks::PumpEvents();
        EXPECT_EQ(help.view.contentWidth - viewWidth, help.view.left);
        const MarkupElement& end = help.view.links[1];
        ASSERT_TRUE(end.HasRect());
        EXPECT_GE(end.rect.left, 0);
        EXPECT_LE(end.rect.right, viewWidth - 6) << "the line's end shows inside the margin";
        EXPECT_TRUE(
            TestHooks::RenderToPng(help, testsupport::PicturePath("kiyoview-sideways.png")));
        ClickLink(help, 1);
        EXPECT_EQ("Main", PageName(help.document));
        EXPECT_EQ(0, help.view.left);
        EXPECT_FALSE(help.view.SidewaysBarShown());
    });
}

// The window keeps a smallest size: below it its buttons, laid out in proportion, would be too
// small for their texts. There they are at least a text line high and apart, and the view shows
// lines.
TEST_F(HelpWindow, KeepsItsButtonsReadableAtItsSmallestSize)
{
    RunHelpWindow(Write(kHead), "Long", [&](HelpDialog& help) {
        Resize(help, 100, 100);
        const PixelRect w = help.WindowRect();
        EXPECT_GT(w.Width(), 300);
        EXPECT_GT(w.Height(), 350);
        EXPECT_TRUE(
            TestHooks::RenderToPng(help, testsupport::PicturePath("kiyoview-smallest.png")));
        const PixelRect client = help.ClientRect();
        std::vector<PixelRect> buttons;
        for (Window* button :
             {&help.backButton, &help.forwardButton, &help.printButton, &help.exitButton}) {
            SCOPED_TRACE(testsupport::Readable(button->GetText()));
            const PixelRect r = button->RectInParent();
            EXPECT_GE(r.Height(), 17);
            EXPECT_GE(r.Width(), 40);
            EXPECT_LE(r.right, client.right);
            EXPECT_LE(r.bottom, client.bottom);
            for (const PixelRect& other : buttons) {
                EXPECT_TRUE(r.left >= other.right || r.right <= other.left ||
                            r.top >= other.bottom || r.bottom <= other.top);
            }
            buttons.push_back(r);
        }
        EXPECT_GE(help.view.LinesShown(), 10);
    });
}

// Grown from its smallest size to 1280 x 1024, the window shows its background colour wherever
// its controls do not lie, while the controls wait to move and after they moved: nothing the
// growth uncovered is left black.
TEST_F(HelpWindow, GrowingFromTheSmallestSizePaintsAllItUncovers)
{
    RunHelpWindow(Write(kHead), "Short", [&](HelpDialog& help) {
        Resize(help, 1, 1);
        EXPECT_TRUE(TestHooks::RenderToPng(
            help, testsupport::PicturePath("kiyoview-growing-from-smallest.png")));
        PixelRect smallest;
        ASSERT_TRUE(testsupport::UncoversNothingDark(help, 1280, 1024, "kiyoview-growing-waiting",
                                                     smallest));

        ASSERT_TRUE(testsupport::SettleRelayout(help));
        ASSERT_EQ(0, help.relayoutPending);
        TestHooks::PumpEvents();
        GdiBitmap moved;
        ASSERT_TRUE(help.GrabShown(moved));
        moved.SavePng(testsupport::PicturePath("kiyoview-growing-grown.png"));
        const PixelSize grown = moved.Size();
        // What the growth uncovered holds the view's page, the exit button and the scroll bar;
        // only the button's letters and the bar's arrows are dark there.
        const PixelRect exit = help.exitButton.RectInParent();
        const PixelRect bar = help.scrollBar.RectInParent();
        const PixelRect view = help.view.Window::RectInParent();
        EXPECT_GT(view.right, smallest.right + 100) << "the view grew";
        EXPECT_GT(view.bottom, smallest.bottom + 100);
        const auto inside = [](const PixelRect& r, int x, int y) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        };
        int dark = 0;
        for (int y = 0; y < grown.cy; ++y) {
            for (int x = 0; x < grown.cx; ++x) {
                if (inside(smallest, x, y) || inside(exit, x, y) || inside(bar, x, y)) {
                    continue;
                }
                dark += testsupport::DarkPixels(moved, {x, y, x + 1, y + 1});
            }
        }
        EXPECT_EQ(0, dark);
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

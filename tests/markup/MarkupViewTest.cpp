#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MarkupTestSupport.h"
#include "markup/MarkupCodes.h"
#include "markup/MarkupView.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/PictureRefusals.h"

namespace {

constexpr int kViewId = 1201;

// A dialog stand-in that records the events its controls post: (message, word, long).
class Host : public Window {
public:
    struct Event {
        unsigned message;
        int code;
        int data;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;

protected:
    intptr_t OnMessage(unsigned message, uintptr_t w, intptr_t l) override
    {
        events.push_back({message, static_cast<int>(w), static_cast<int>(l)});
        return 0;
    }
};

using markuptest::Lines;

// The help text of the tests: a main page with a jump, links inside b and an inserted page.
const std::initializer_list<const char*> kHelp = {
    "<page name=Main lineheight=20>",
    "<jump jname=Rules value=ルール> <b><a href=http://example.com/>web</a></b><br>",
    "<insert jname=Footer><br>",
    "</page>",
    "<page name=Footer><font color=#800000><jump jname=Main value=戻る></font></page>",
    "<page name=Rules>ルールの説明<br><br><jump jname=Main value=戻る><br></page>",
};

class MarkupViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestHooks::Reset();
        host.Create(nullptr, 0, PixelRect{0, 0, 400, 300}, Style::Popup | Style::Visible);
        view.Create(&host, kViewId, PixelRect{10, 10, 310, 210}, Style::Child | Style::Visible);
        view.EnsureOffscreen();
        view.SetText(Lines(kHelp));
        view.GoToPage("Main");
        view.Relayout();
    }

    // Moves the mouse to the middle of link n and clicks there.
    void ClickLink(int n)
    {
        const Rect& r = view.links[n].rect;
        int x = (r.left + r.right) / 2;
        int y = (r.top + r.bottom) / 2;
        TestHooks::MoveMouse(view, x, y);
        TestHooks::ClickAt(view, x, y);
        TestHooks::PumpEvents();
    }

    Color PixelAt(int x, int y) const
    {
        Color c;
        c.value = view.offscreen.DC().GetPixel(x, y);
        return c;
    }

    Host host;
    MarkupView view;
};

Color ColorOf(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

// A 24-bit picture file of one colour.
void WritePicture(const std::string& path, int width, int height, int r, int g, int b)
{
    ASSERT_TRUE(BmpFile::WriteFile(path, BmpFile::Encode24(width, height, [&](int, int) {
                                       Color c;
                                       c.Set(r, g, b);
                                       return c;
                                   })));
}

std::string RepeatedTag(const std::string& tag, int times)
{
    std::string page;
    for (int i = 0; i < times; ++i) {
        page += tag;
    }
    return page;
}

std::string FirstText(const MarkupElementList& page)
{
    int i = page.IndexOfCode(MarkupTagCode::kText);
    return page[i].attributes.Text(MarkupAttrCode::kValue);
}

}  // namespace

TEST_F(MarkupViewFixture, ShowsThePageOfAnInMemoryText)
{
    TestHooks::PumpEvents();
    ASSERT_TRUE(TestHooks::RenderToPng(view, testsupport::PicturePath("markup-view.png")));
    Color background;
    background.Set(240, 250, 220);
    EXPECT_EQ(background, PixelAt(0, 0));
    EXPECT_EQ(background, PixelAt(299, 199));
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) {
            ink += PixelAt(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 50);
    // Links in drawing order, those inside b and of the inserted page included.
    ASSERT_EQ(3, view.links.GetCount());
    EXPECT_EQ(MarkupTagCode::kJump, view.links[1].code);
    EXPECT_EQ(MarkupTagCode::kLink, view.links[2].code);
    EXPECT_EQ(MarkupTagCode::kJump, view.links[3].code);
    EXPECT_EQ(20, view.links[3].rect.top);  // the page's own 20-pixel lines
}

TEST_F(MarkupViewFixture, ContentHeightFollowsThePageLineHeight)
{
    const struct {
        const char* page;
        int expected;
    } cases[] = {
        {"<page name=Main lineheight=20>a<br>b<br>c<br></page>", 3 * 20 + 1},
        {"<page name=Main lineheight=0>a<br>b<br>c<br></page>", 3 * 25 + 1},
        {"<page name=Main>a<br>b<br>c<br></page>", 3 * 25 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        view.SetText(Lines({c.page}));
        view.GoToPage("Main");
        view.Relayout();
        EXPECT_EQ(c.expected, view.contentHeight);
    }
    view.top = 11;  // scrolled: the content keeps its height
    view.Relayout();
    EXPECT_EQ(3 * 25 + 1, view.contentHeight);
}

TEST_F(MarkupViewFixture, AClickBesideTheLinksPostsOnlyTheButtonEvent)
{
    TestHooks::MoveMouse(view, 250, 150);
    TestHooks::ClickAt(view, 250, 150);
    TestHooks::PumpEvents();
    EXPECT_EQ(0, view.hotLink);
    std::vector<Host::Event> expected = {{kViewId, 1025, 0}};
    EXPECT_EQ(expected, host.events);
}

TEST_F(MarkupViewFixture, WithoutFollowAClickOnlyReportsTheLink)
{
    ClickLink(3);
    std::vector<Host::Event> expected = {{kViewId, MarkupView::kLinkClicked, 3},
                                         {kViewId, 1025, 0}};
    EXPECT_EQ(expected, host.events);
    EXPECT_EQ(1, view.document->history.entries.GetCount());
    EXPECT_EQ("Main",
              view.document->currentPage.pageElement.attributes.Text(MarkupAttrCode::kName));
}

TEST_F(MarkupViewFixture, WithFollowAClickOnAJumpShowsItsPage)
{
    view.follow = true;
    ClickLink(1);
    EXPECT_SJIS_EQ("ルールの説明", FirstText(view.document->currentPage));
    ASSERT_EQ(1, view.links.GetCount());
    // The mouse has not moved, but the page under it has: no stale link stays hot.
    EXPECT_EQ(view.links.HitTest(view.mouseX, view.mouseY, true), view.hotLink);
    ClickLink(1);  // back to Main by its own jump
    EXPECT_EQ("Main",
              view.document->currentPage.pageElement.attributes.Text(MarkupAttrCode::kName));
    EXPECT_EQ(3, view.document->history.entries.GetCount());
    std::vector<Host::Event> expected = {{kViewId, MarkupView::kLinkClicked, 1},
                                         {kViewId, 1025, 0},
                                         {kViewId, MarkupView::kLinkClicked, 1},
                                         {kViewId, 1025, 0}};
    EXPECT_EQ(expected, host.events);
}

TEST_F(MarkupViewFixture, ShowsADocumentOfItsOwner)
{
    MarkupDocument other;
    other.LoadFromLines(Lines({"<page name=Main><a href=x>one</a></page>"}));
    other.GoToPage("", "Main");
    view.document = &other;
    view.Relayout();
    EXPECT_EQ(1, view.links.GetCount());
}

TEST_F(MarkupViewFixture, ScrollingMovesTheLinksUp)
{
    TestHooks::MoveMouse(view, 5, 5);
    EXPECT_EQ(1, view.hotLink);
    view.top = 21;  // one 20-pixel line scrolled away
    view.Relayout();
    EXPECT_FALSE(view.links[1].HasRect());
    EXPECT_EQ(0, view.links[3].rect.top);
    // The mouse now rests over the line that moved up under it.
    EXPECT_EQ(3, view.hotLink);
}

// The lines a view counts for its scroll bar reach the page's last content, also a last line
// without a line break and lines pushed down by `tops`, but not blanks after the last break;
// the lines it shows at once leave out the page's margins.
TEST_F(MarkupViewFixture, CountsTheLinesDownToThePagesEndAndThoseItShows)
{
    const struct {
        const char* page;
        int lines;
        int shown;  // in a view 200 pixels high
    } cases[] = {
        {"<page name=Main>a<br>b<br>c<br></page>", 3, 8},
        {"<page name=Main>a<br>b<br>c</page>", 3, 8},
        {"<page name=Main lineheight=20>a<br>b<br>c</page>", 3, 10},
        {"<page name=Main yohaku=10,6,8,6>a<br>b<br>c<br></page>", 3, 7},
        {"<page name=Main yohaku=0,30,0,30 lineheight=20>a<br>b</page>", 2, 7},
        {"<page name=Main>a<br><b tops=40>b</b></page>", 4, 8},
        {"<page name=Main>a<br>b<br>  　</page>", 2, 8},  // blanks after the last break
        {"<page name=Main></page>", 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        view.SetText(Lines({c.page}));
        view.GoToPage("Main");
        view.Relayout();
        EXPECT_EQ(c.lines, view.LineCount());
        EXPECT_EQ(c.shown, view.LinesShown());
    }
}

// A line wider than the view is not cut: a bar along the view's bottom moves the page
// sideways, as far as the line's end and back; a page that fits shows no bar.
TEST_F(MarkupViewFixture, ScrollsSidewaysToTheEndOfAWideLine)
{
    std::string wide = "<page name=Main yohaku=10,0,10,0>";
    for (int i = 0; i < 30; ++i) {
        wide += "囲碁";
    }
    wide += "<jump jname=Main value=終わり><br>次の行<br></page>";
    view.SetText(Lines({wide.c_str()}));
    view.GoToPage("Main");
    view.Relayout();
    ASSERT_TRUE(view.SidewaysBarShown());
    EXPECT_TRUE(view.sidewaysBar.IsVisible());
    EXPECT_GT(view.contentWidth, 300);
    const Rect& end = view.links[1].rect;
    EXPECT_FALSE(view.links[1].HasRect() && end.right < 300) << "the line's end shows at once";
    // The bar takes its strip off the lines shown: 200 - 17 pixels of 25-pixel lines.
    EXPECT_EQ((200 - MarkupView::kSidewaysBarHeight) / 25, view.LinesShown());

    TestHooks::Scroll(view.sidewaysBar, ScrollCode::Bottom);
    TestHooks::PumpEvents();
    EXPECT_EQ(view.contentWidth - 300, view.left);
    ASSERT_TRUE(view.links[1].HasRect());
    EXPECT_LE(view.links[1].rect.right, 300 - 10) << "the end shows, before the right margin";
    EXPECT_GE(view.links[1].rect.left, 0);
    ASSERT_TRUE(TestHooks::RenderToPng(view, testsupport::PicturePath("markup-view-sideways.png")));

    for (int i = 0; i < 100; ++i) {
        view.ScrollSideways(ScrollCode::PageUp);
    }
    EXPECT_EQ(0, view.left);

    view.SetText(Lines({"<page name=Main>短い行<br></page>"}));
    view.GoToPage("Main");
    view.left = 40;
    view.Relayout();
    EXPECT_FALSE(view.SidewaysBarShown());
    EXPECT_FALSE(view.sidewaysBar.IsVisible());
    EXPECT_EQ(0, view.left);
    EXPECT_EQ(200 / 25, view.LinesShown());
}

// Every drawing once read and converted every picture again, for each of its tags: a page of
// 100 pictures took seconds a drawing. Now a page's pictures are read once and drawn from
// memory; a file that changes on disk is read again.
TEST_F(MarkupViewFixture, ReadsEachPictureOfItsPagesOnce)
{
    testsupport::TempFolder folder;
    const std::string picture = folder.Path() + "/wide.bmp";
    WritePicture(picture, 300, 200, 200, 0, 0);
    const long long fileSize = 54 + 300 * 3 * 200;
    view.baseFolder = folder.Path() + "/";
    view.SetText(
        Lines({("<page name=Main>" + RepeatedTag("<img src=wide.bmp>", 100) + "</page>").c_str()}));
    view.GoToPage("Main");
    const long long before = testsupport::BytesReadSoFar();
    if (before < 0) {
        GTEST_SKIP() << "the system does not tell the bytes a process reads";
    }
    for (int i = 0; i < 3; ++i) {
        view.Relayout();
    }
    const long long read = testsupport::BytesReadSoFar() - before;
    EXPECT_GE(read, fileSize);
    EXPECT_LT(read, 2 * fileSize) << "three drawings of 100 tags read the file once";
    EXPECT_EQ(ColorOf(200, 0, 0), PixelAt(299, 199));

    WritePicture(picture, 300, 190, 0, 0, 200);  // another picture under the same name
    view.Relayout();
    EXPECT_EQ(ColorOf(0, 0, 200), PixelAt(0, 0));
    EXPECT_EQ(ColorOf(240, 250, 220), PixelAt(299, 199)) << "the new picture is shorter";
}

// A picture refused for its size or its damage was dropped without a word. Each refused file
// is now told once, naming it, however often the page is drawn; a missing file is not told.
TEST_F(MarkupViewFixture, TellsEachRefusedPictureOnce)
{
    testsupport::TempFolder folder;
    const testsupport::RefusedPictures refused = testsupport::WriteRefusedPictures(folder.Path());
    WritePicture(folder.Path() + "/good.bmp", 4, 4, 0, 200, 0);
    view.baseFolder = folder.Path() + "/";
    view.SetText(Lines({"<page name=Main><img src=大きすぎる.bmp><img src=damaged.bmp><br>",
                        "<img src=大きすぎる.bmp><img src=missing.bmp><img src=good.bmp></page>"}));
    view.GoToPage("Main");
    const size_t before = TestHooks::MessageBoxLog().size();
    for (int i = 0; i < 3; ++i) {
        view.Relayout();
        TestHooks::PumpEvents();
    }
    EXPECT_EQ(ColorOf(0, 200, 0), PixelAt(0, 25)) << "the good picture is drawn";
    view.top = 26;  // scrolled: the pictures of the second line are drawn again
    view.Relayout();
    TestHooks::PumpEvents();
    const std::vector<TestHooks::MessageBoxRecord>& log = TestHooks::MessageBoxLog();
    ASSERT_EQ(before + 2, log.size());
    EXPECT_SJIS_EQ(PictureRefusals::Text(BmpFile::kTooLarge, refused.huge), log[before].text);
    EXPECT_SJIS_EQ(PictureRefusals::Text(BmpFile::kUnreadable, refused.damaged),
                   log[before + 1].text);
    EXPECT_EQ(ColorOf(0, 200, 0), PixelAt(0, 0));
}

// A bit-field picture of w x h pixels whose three colour masks are zero: its headers give a size,
// but it has no colour to read.
void WriteZeroMaskPicture(const std::string& path, int width, int height)
{
    std::vector<uint8_t> bytes = BmpFile::Encode24(width, height, [](int, int) { return Color(); });
    bytes[28] = 32;
    bytes[30] = 3;  // bit fields
    bytes.insert(bytes.begin() + 54, 12, 0);
    const uint32_t rows = static_cast<uint32_t>(4 * width * height);
    bytes.resize(66 + rows);
    const auto put = [&bytes](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    };
    put(2, static_cast<uint32_t>(bytes.size()));
    put(10, 66);
    ASSERT_TRUE(BmpFile::WriteFile(path, bytes));
}

// Past the pixels a drawing draws, a refused picture was framed or dropped without a word, even
// a 134 MB file. It is now told once per file there too, however often the page is drawn, and a
// picture the whole read would refuse gets no frame.
TEST_F(MarkupViewFixture, TellsEachRefusedPictureOncePastThePicturesADrawingDraws)
{
    testsupport::TempFolder folder;
    const testsupport::RefusedPictures refused = testsupport::WriteRefusedPictures(folder.Path());
    WritePicture(folder.Path() + "/large.bmp", 640, 480, 200, 0, 0);
    WritePicture(folder.Path() + "/good.bmp", 4, 4, 0, 200, 0);
    const std::string zeroMasks = folder.Path() + "/zero-masks.bmp";
    WriteZeroMaskPicture(zeroMasks, 120, 60);
    view.baseFolder = folder.Path() + "/";
    // 42 pictures of 640 x 480 reach the bound; every picture after them is past it.
    view.SetText(Lines({("<page name=Main>" + RepeatedTag("<img src=large.bmp>", 42) +
                         "<img src=大きすぎる.bmp><img src=damaged.bmp><img src=zero-masks.bmp>"
                         "<img src=missing.bmp><img src=大きすぎる.bmp><img src=good.bmp></page>")
                            .c_str()}));
    view.GoToPage("Main");
    const size_t before = TestHooks::MessageBoxLog().size();
    for (int i = 0; i < 3; ++i) {
        view.Relayout();
        TestHooks::PumpEvents();
    }
    ASSERT_TRUE(TestHooks::RenderToPng(
        view, testsupport::PicturePath("markup-view-refused-past-the-bound.png")));
    const std::vector<TestHooks::MessageBoxRecord>& log = TestHooks::MessageBoxLog();
    ASSERT_EQ(before + 3, log.size());
    EXPECT_SJIS_EQ(PictureRefusals::Text(BmpFile::kTooLarge, refused.huge), log[before].text);
    EXPECT_SJIS_EQ(PictureRefusals::Text(BmpFile::kUnreadable, refused.damaged),
                   log[before + 1].text);
    EXPECT_SJIS_EQ(PictureRefusals::Text(BmpFile::kUnreadable, zeroMasks), log[before + 2].text);
    // The good picture past the bound is framed (a 4 x 4 grey frame on the red pictures); the
    // refused one of 120 x 60 is not.
    EXPECT_EQ(ColorOf(160, 160, 160), PixelAt(3, 0));
    EXPECT_EQ(ColorOf(200, 0, 0), PixelAt(60, 0)) << "no frame along the refused top edge";
    EXPECT_EQ(ColorOf(200, 0, 0), PixelAt(119, 30)) << "nor along its right edge";
}

// A page of a hundred pictures of 640 x 480, one a line, then its closing words. The page's
// measure stopped with the pictures' work once, so the view could not scroll down to the words;
// now the pictures past the bound count by their size (read from their headers alone) and the
// words are reached and drawn.
TEST_F(MarkupViewFixture, ScrollsToTheTextAfterAHundredLargePictures)
{
    testsupport::TempFolder folder;
    const std::string picture = folder.Path() + "/large.bmp";
    WritePicture(picture, 640, 480, 200, 0, 0);
    view.baseFolder = folder.Path() + "/";
    view.SetText(Lines({("<page name=Main lineheight=20>" +
                         RepeatedTag("<img src=large.bmp><br>", 100) + "後書き</page>")
                            .c_str()}));
    view.GoToPage("Main");
    view.Relayout();
    EXPECT_EQ(ColorOf(200, 0, 0), PixelAt(299, 199)) << "the first pictures are drawn";
    // The last picture starts on line 100 and reaches 480 pixels down.
    EXPECT_EQ(99 + 480 / 20, view.LineCount());

    view.top = 100 * 20 + 1;  // the line of the words at the top
    view.Relayout();
    ASSERT_TRUE(TestHooks::RenderToPng(
        view, testsupport::PicturePath("markup-view-text-after-a-hundred-pictures.png")));
    int ink = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            ink += PixelAt(x, y) != ColorOf(240, 250, 220) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20) << "後書き is drawn";

    // The framed pictures are not read: their file's headers tell their size.
    MarkupPictures pictures;
    const long long before = testsupport::BytesReadSoFar();
    if (before < 0) {
        GTEST_SKIP() << "the system does not tell the bytes a process reads";
    }
    Point size;
    ASSERT_TRUE(pictures.FindSize(picture, size));
    EXPECT_EQ((Point{640, 480}), size);
    EXPECT_LT(testsupport::BytesReadSoFar() - before, 64 * 1024)
        << "a buffer's worth, not the 900 KB of the picture";
}

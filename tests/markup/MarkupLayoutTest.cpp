/*
 * Runs the markup layout without a screen and compares the texts, pictures and frames it places,
 * with their pen positions, against lists written by hand. The fixture loads a text, opens its
 * page "Main" and runs the layout on a printer that turns each drawing call into a string.
 * Expected positions can therefore be worked out from eight pixels a byte and twenty a line. Later
 * tests feed in self-inserting pages, very large pages, random text and record texts, and check
 * that the work stays bounded. Printer and links belong to the fixture, so a test that lays out
 * more than once replaces the printer first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "markup/MarkupCodes.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "model/view/RecordEditModel.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/Painter.h"

namespace {

// A line printer that draws nothing: every byte is as wide as the font's character width, and
// each text drawn is recorded as "text@x,y" (pen position) with the font's look when it is not
// the base font's.
class RecordingPrinter : public MarkupPrinter {
public:
    // Resets the area and the pen but keeps the recorded entries and the font. A second layout on
    // the same printer would therefore add to the first one's list.
    void Start(const CellPainter& area, int height) override
    {
        rect = area.rect;
        lineHeight = height;
        x = 0;
        y = 0;
    }
    void SetArea(const CellPainter& area) override { rect = area.rect; }
    FontStyle& Font() override { return font; }
    int& PenX() override { return x; }
    int& PenY() override { return y; }
    // Cuts the text to the whole characters left between the pen and the right edge, records it,
    // moves the pen by the drawn width and returns the rectangle in area coordinates. Off the
    // visible lines, or for an empty text, it returns an unset rectangle and leaves the pen alone.
    // With no room left a non-empty text still records an entry, with nothing before the "@".
    Rect LineRect(const std::string& text) override
    {
        Rect drawn;
        if (!Fits() || text.empty()) {
            return drawn;
        }
        int room = (rect.Width() - x) / font.width;
        std::string shown = text.substr(0, room < 0 ? 0 : room);
        std::string entry = shown + "@" + std::to_string(x) + "," + std::to_string(y);
        if (font.weight != 0 || font.underline != 0 || font.color.value != 0 || font.width != 8) {
            entry += " w" + std::to_string(font.weight) + " u" + std::to_string(font.underline) +
                     " c" + std::to_string(font.color.value) + " s" + std::to_string(font.width) +
                     "x" + std::to_string(font.height);
        }
        // Right edges are inclusive, hence the minus one: four bytes of width 8 at pen 0 cover 0
        // to 31, Width() gives 32, and the next text starts at 32.
        drawn.Set(rect.left + x, rect.top + y,
                  rect.left + x + static_cast<int>(shown.size()) * font.width - 1,
                  rect.top + y + font.height);
        x += drawn.Width();
        drawn_.push_back(entry);
        return drawn;
    }
    void NewLine() override
    {
        x = 0;
        y += lineHeight;
    }
    bool LineFits() const override { return Fits(); }
    void DrawPicture(const OffscreenBitmap& picture) override
    {
        // The bitmap measures one pixel more each way than the picture it holds, so an 8x6 picture
        // is recorded as 8x6 only after the subtraction. The pen stays where it was.
        if (Fits()) {
            Point size = picture.GetSize();
            drawn_.push_back("picture " + std::to_string(size.x - 1) + "x" +
                             std::to_string(size.y - 1) + "@" + std::to_string(x) + "," +
                             std::to_string(y));
        }
    }

    void DrawPictureFrame(const Point& size) override
    {
        if (Fits()) {
            drawn_.push_back("frame " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                             "@" + std::to_string(x) + "," + std::to_string(y));
        }
    }

    const std::vector<std::string>& Drawn() const { return drawn_; }

    Rect rect;
    int lineHeight = 0;
    FontStyle font;
    int x = 0;
    int y = 0;

private:
    // A line counts only when it is wholly inside the area: y = -20 is scrolled off above, and y =
    // 100 is past the end of an area 100 high.
    bool Fits() const { return y >= 0 && y + lineHeight <= rect.Height(); }
    std::vector<std::string> drawn_;
};

// Lays out the page "Main" of a one-line text with the recording printer.
class MarkupLayoutFixture : public ::testing::Test {
protected:
    // Loads the text, selects the page and only then points the layout at the element lists, which
    // those two steps fill. `top` is a scroll position counted from 1: 1 puts the first line at y
    // = 0, and 21 puts it at y = -20. The result is everything the printer has recorded so far.
    std::vector<std::string> Layout(const std::string& text, int top = 1)
    {
        StringArray lines;
        lines.Add(text);
        document.LoadFromLines(lines);
        document.GoToPage("", "Main");
        FontStyle base;
        base.SetDefaults();
        base.width = 8;
        base.height = 16;
        MarkupLayout layout;
        layout.lineHeight = 20;
        layout.top = top;
        layout.baseFolder = baseFolder;
        layout.fileElements = &document.fileElements;
        layout.pageElements = &document.currentPage;
        layout.links = &links;
        layout.area = CellPainter(&painter, rect);  // no device context: fills draw nothing
        layout.baseFont = base;
        layout.printer = &printer;
        layout.Run();
        lastWork = layout.Work();
        lastText = layout.TextParsed();
        return printer.Drawn();
    }

    // Copied out of the layout, which is local to Layout(), so that tests can check the amounts
    // after it is gone.
    long lastWork = 0;
    size_t lastText = 0;
    // Both corners are inclusive, which makes the area 200 pixels wide: 25 bytes of the base font.
    Rect rect = [] {
        Rect r;
        r.Set(0, 0, 199, 99);
        return r;
    }();
    std::string baseFolder = testsupport::TestDataPath("markup/");
    Painter painter;
    MarkupDocument document;
    MarkupElementList links;
    RecordingPrinter printer;
};

using Drawn = std::vector<std::string>;

}  // namespace

TEST_F(MarkupLayoutFixture, WritesLineByLineInsideTheMargins)
{
    // The margins go left, top, right, bottom: 199 - 7 = 192 and 99 - 8 = 91 give the far edges.
    // Pen positions count from the margin corner, so the first text is at 0,0. Colours hold red in
    // the low byte, so #ff0000 reads as c255.
    Drawn drawn = Layout(
        "<page name=Main yohaku=5,6,7,8>abc<br>de<b>f</b><br>"
        "<font size=10,20 color=#ff0000>g</font></page>");
    Drawn expected = {"abc@0,0", "de@0,20", "f@16,20 w700 u0 c0 s8x16", "g@0,40 w0 u0 c255 s10x20"};
    EXPECT_EQ(expected, drawn);
    EXPECT_EQ(5, printer.rect.left);
    EXPECT_EQ(6, printer.rect.top);
    EXPECT_EQ(192, printer.rect.right);
    EXPECT_EQ(91, printer.rect.bottom);
    EXPECT_EQ(40, printer.y);
    EXPECT_EQ(10, printer.x);
}

TEST_F(MarkupLayoutFixture, CutsTextAtTheRightEdgeWithoutWrapping)
{
    std::string longText(30, 'x');
    Drawn drawn = Layout("<page name=Main>" + longText + "y<br>z</page>");
    Drawn expected = {std::string(25, 'x') + "@0,0", "z@0,20"};
    EXPECT_EQ(expected, drawn);
}

TEST_F(MarkupLayoutFixture, SkipsLinesScrolledOutOfTheArea)
{
    // Scrolled by one line, "one" lies at -20 and "two" at 0. Six breaks in all bring the pen to
    // -20 + 6 * 20 = 100, below the area, so the last link is listed but gets no rectangle.
    Drawn drawn = Layout(
        "<page name=Main><a href=x>one</a><br>two<br><br><br><br><br>six<a href=y>link</a></page>",
        21);
    Drawn expected = {"two@0,0"};
    EXPECT_EQ(expected, drawn);
    EXPECT_EQ(100, printer.y);  // breaks advance outside the area too
    ASSERT_EQ(2, links.GetCount());
    EXPECT_FALSE(links[1].HasRect());
    EXPECT_FALSE(links[2].HasRect());
}

TEST_F(MarkupLayoutFixture, CollectsLinksWithTheirRectangles)
{
    // A link's content is drawn as raw text, so the inner bold tags appear as eight characters.
    // The rectangle includes the margin: 10 + 4 * 8 = 42 on the left and 10 + 16 = 26 at the
    // bottom. Links count from 1, and a hit on the bottom edge still belongs to the link. The
    // jump's value takes six bytes, which puts the next text at 48.
    Drawn drawn = Layout(
        "<page name=Main yohaku=10,10,0,0>see <a href=x><b>y</b></a><br>"
        "<jump jname=Top value=ルール><jump jname=Top>ルール</jump></page>");
    Drawn expected = {"see @0,0", "<b>y</b>@32,0 w0 u1 c16711680 s8x16",
                      "ルール@0,20 w0 u1 c16711680 s8x16", "ルール@48,20"};
    EXPECT_EQ(expected, drawn);
    ASSERT_EQ(3, links.GetCount());
    EXPECT_EQ(MarkupTagCode::kLink, links[1].code);
    Rect first;
    first.Set(42, 10, 42 + 8 * 8 - 1, 26);
    EXPECT_EQ(first, links[1].rect);
    EXPECT_EQ(MarkupTagCode::kJump, links[2].code);
    EXPECT_TRUE(links[2].HasRect());
    EXPECT_FALSE(links[3].HasRect());  // a jump without value draws an empty link
    EXPECT_EQ(1, links.HitTest(42, 26, false));
    EXPECT_EQ(2, links.HitTest(15, 35, false));
}

TEST_F(MarkupLayoutFixture, FontStartsFromTheBaseFontAndBoldKeepsTheFont)
{
    // A font tag inside bold drops the weight, because it begins again from the base font, while
    // bold inside a font tag keeps the colour. A single size number sets both width and height.
    Drawn drawn = Layout(
        "<page name=Main><font color=#ff0000><b>x</b></font>"
        "<b><font color=#ff0000>y</font></b><b><font bold=1 size=6>z</font></b></page>");
    Drawn expected = {"x@0,0 w700 u0 c255 s8x16", "y@8,0 w0 u0 c255 s8x16",
                      "z@16,0 w700 u0 c0 s6x6"};
    EXPECT_EQ(expected, drawn);
}

TEST_F(MarkupLayoutFixture, PlacesElementsByLeftAndTops)
{
    // A left on a break does not shift the text after it. The label moves to x = 30 and from y =
    // 40 up to 35, and "r" goes on from there. A picture leaves the pen at its own corner, and a
    // blank or missing source draws nothing.
    Drawn drawn = Layout(
        "<page name=Main>a<br left=50>b<br><labe value=q left=30 tops=-5>r"
        "<img src=red8x6.bmp left=100><img src=\" \"><img src=missing.bmp>s</page>");
    Drawn expected = {"a@0,0", "b@0,20", "q@30,35", "r@38,35", "picture 8x6@100,35", "s@100,35"};
    EXPECT_EQ(expected, drawn);
}

TEST_F(MarkupLayoutFixture, InsertsPagesInTheCurrentFont)
{
    // The inserted page takes over the bold of its surroundings and its link joins the same list.
    // An insert of an unknown page leaves no trace, so "c" follows directly at 24.
    Drawn drawn = Layout(
        "<page name=Main>a<b><insert jname=Part></b><insert jname=None>c</page>"
        "<page name=Part>p<a href=x>l</a></page>");
    Drawn expected = {"a@0,0", "p@8,0 w700 u0 c0 s8x16", "l@16,0 w700 u1 c16711680 s8x16",
                      "c@24,0"};
    EXPECT_EQ(expected, drawn);
    EXPECT_EQ(1, links.GetCount());
}

TEST_F(MarkupLayoutFixture, StopsAPageThatInsertsItself)
{
    Drawn direct = Layout("<page name=Main>m<insert jname=Main></page>");
    EXPECT_EQ(static_cast<size_t>(1 + MarkupLayout::kMaxInsertDepth), direct.size());

    // Empties the recorded entries before the second layout. The cycle then draws m, a, b, a, b, a
    // at steps of 8 pixels, which ends with "a" at 40.
    RecordingPrinter other;
    printer = other;
    Drawn cycle = Layout(
        "<page name=Main>m<insert jname=A></page><page name=A>a<insert jname=B></page>"
        "<page name=B>b<insert jname=A></page>");
    ASSERT_EQ(static_cast<size_t>(1 + MarkupLayout::kMaxInsertDepth), cycle.size());
    EXPECT_EQ("a@40,0", cycle.back());
}

TEST_F(MarkupLayoutFixture, BoundsPagesThatInsertThemselvesManyTimes)
{
    std::string page = "<page name=Main>m";
    for (int i = 0; i < 50; ++i) {
        page += "<insert jname=Main>";
    }
    page += "</page>";
    // 50 inserts at each of five levels would be 50^5 pages.
    Drawn drawn = Layout(page);
    // Each page laid out records one entry, even beyond the right edge where no byte fits, so the
    // list's length counts the pages: the first one plus the permitted inserts.
    EXPECT_EQ(static_cast<size_t>(1 + MarkupLayout::kMaxInserts), drawn.size());
}

// A page of 100,000 inserts of itself once ran for minutes: the caps were per drawing level,
// so the work multiplied. The whole drawing now stops after a bounded amount of work, with
// what it laid out.
TEST_F(MarkupLayoutFixture, BoundsTheTotalWorkOfPagesThatInsertLargePages)
{
    struct Case {
        const char* what;
        std::string page;
    };
    std::string selfInserts = "<page name=Main>m";
    std::string otherInserts = "<page name=Main>";
    for (int i = 0; i < 100000; ++i) {
        selfInserts += "<insert jname=Main>";
        otherInserts += "<insert jname=Big>";
    }
    std::string big = "<page name=Big>";
    for (int i = 0; i < 5000; ++i) {
        big += "x<br>";
    }
    // One line of 60 KB: few elements, much text.
    std::string line = "<page name=Line>" + std::string(60000, 'w') + "</page>";
    std::string lineInserts = "<page name=Main>";
    for (int i = 0; i < 1000; ++i) {
        lineInserts += "<insert jname=Line>";
    }
    const Case cases[] = {
        {"itself", selfInserts + "</page>"},
        {"a large page", otherInserts + "</page>" + big + "</page>"},
        {"a large page in bold", "<page name=Main>" + std::string(2000, ' ') +
                                     "<b><insert jname=Big><insert jname=Big></b></page>" + big +
                                     "</page>"},
        {"a page of one long line", lineInserts + "</page>" + line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPrinter fresh;
        printer = fresh;
        Drawn drawn = Layout(c.page);
        EXPECT_FALSE(drawn.empty());
        // The work may pass its limit by a margin, but the text parsed may not pass its limit at
        // all.
        EXPECT_LE(lastWork, MarkupLayout::kMaxWork + 100000);
        EXPECT_LE(lastText, MarkupLayout::kMaxText);
    }
}

// The pictures of a drawing are bounded by their pixels; past the bound a picture is framed,
// from its file's headers alone, and the page goes on. The bound once stopped the whole layout,
// and the text after a page's pictures was lost.
TEST_F(MarkupLayoutFixture, PicturesPastTheBoundAreFramedAndTheTextFollows)
{
    testsupport::TempFolder folder;
    // The ASSERT inside returns from this lambda only, which works because the lambda returns
    // nothing.
    auto write = [&folder](const std::string& name, int width, int height) {
        ASSERT_TRUE(BmpFile::WriteFile(folder.Path() + "/" + name,
                                       BmpFile::Encode24(width, height, [](int, int) {
                                           Color c;
                                           c.Set(200, 0, 0);
                                           return c;
                                       })));
    };
    write("large.bmp", 640, 480);
    write("small.bmp", 8, 6);
    baseFolder = folder.Path() + "/";
    std::string page = "<page name=Main>";
    for (int i = 0; i < 100; ++i) {
        page += "<img src=large.bmp>";
    }
    page += "<img src=small.bmp><img src=missing.bmp>after<br>end</page>";
    Drawn drawn = Layout(page);

    // A picture is drawn while the pixels spent before it are below the bound, which 42 pictures
    // of 307,200 pixels reach. After that even the 8x6 picture is framed, and the missing one
    // gives neither. All share 0,0 because pictures do not move the pen.
    Drawn expected(42, "picture 640x480@0,0");
    expected.insert(expected.end(), 58, "frame 640x480@0,0");
    expected.insert(expected.end(), {"frame 8x6@0,0", "after@0,0", "end@0,20"});
    EXPECT_EQ(expected, drawn);
}

TEST_F(MarkupLayoutFixture, SurvivesDeeplyNestedTags)
{
    std::string text = "<page name=Main>";
    for (int i = 0; i < 20000; ++i) {
        text += "<b>";
    }
    text += "deep</page>";
    Layout(text);
    EXPECT_TRUE(printer.Drawn().empty());  // nested too deep to reach the text
}

TEST_F(MarkupLayoutFixture, ArbitraryTextNeverBreaksTheReaderOrTheLayout)
{
    // Random mixtures of the characters that matter to the reader, with a fixed seed.
    const std::string alphabet[] = {
        "<",  ">",  "\"",    "/",      " ",      "=",     "\\",    "\t",    "a",
        "b",  "br", "page",  "font",   "insert", "jname", "name",  "Main",  "表",
        "ソ", "//", "size=", "color=", "#zz",    "left=", "tops=", "-9999", "img"};
    unsigned seed = 12345;
    auto next = [&seed] {
        // Unsigned overflow wraps by definition, so the sequence is the same on each run. The
        // result lies between 0 and 32767.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 300; ++round) {
        std::string text = "<page name=Main>";
        int pieces = static_cast<int>(next() % 60);
        for (int i = 0; i < pieces; ++i) {
            text += alphabet[next() % (sizeof(alphabet) / sizeof(alphabet[0]))];
        }
        SCOPED_TRACE(testsupport::Readable(text));
        printer = RecordingPrinter();
        links.Clear();
        Layout(text);
        // No link can come from less than one piece, so the pieces bound the list.
        EXPECT_LE(links.GetCount(), pieces);
    }
}

// The texts of a record come from outside (an imported SGF file): in the record caption they
// show as typed, and a tag, a quote or a bracket in them changes nothing else in the page.
TEST_F(MarkupLayoutFixture, RecordTextsShowInTheCaptionAsTyped)
{
    // A wider area than the default keeps the longer texts from being cut at the right edge.
    rect.Set(0, 0, 599, 299);
    auto caption = [this](const std::string& text) {
        GameRecord record;
        record.game.title = text;
        record.game.black.name = text;
        record.game.white.name = text;
        record.game.note = text;
        RecordEditModel model;
        model.BindRecord(&record);
        printer = RecordingPrinter();
        links.Clear();
        return Layout(model.BuildInfoMarkup());
    };
    // The page with a plain stand-in for the texts, then the stand-in replaced by the text.
    const std::string standIn = "◆";
    const Drawn plain = caption(standIn);
    ASSERT_EQ(4, std::count_if(plain.begin(), plain.end(), [&standIn](const std::string& entry) {
                  return entry.find(standIn) != std::string::npos;
              }));
    const char* const texts[] = {
        "<b>本因坊</b>秀策",
        "<img src=red8x6.bmp>",
        "<page name=Main>偽</page>",
        "</font><font color=#ff0000 size=20>赤",
        "本因坊\"秀策",
        "\"<br>\"",
        "[黒] 1>0 <",
        "<insert jname=Main><jump jname=Main value=x>",
        "%3Cb%3E 100%",
        "<head><fontbase size=30></head>",
        "a\\",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(testsupport::Readable(text));
        // Only the text in front of the "@" is swapped. Positions and fonts must stay those of the
        // plain page, so a tag taking effect would show up as a moved, restyled, added or lost
        // entry.
        Drawn expected = plain;
        for (std::string& entry : expected) {
            const size_t at = entry.find(standIn);
            if (at != std::string::npos) {
                entry.replace(at, standIn.size(), text);
            }
        }
        EXPECT_EQ(expected, caption(text));
        EXPECT_EQ(0, links.GetCount());
    }
}

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextDrawer.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::InkBounds;
using drawingtest::MakeRect;

const Color kWhite = ColorOf(255, 255, 255);
const Color kInk = ColorOf(0, 0, 0);

class TextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        bitmap.Create(nullptr, 240, 160);
        painter.SetDC(&bitmap.DC());
        Clear();
        font.SetDefaults();
        font.width = 7;
        font.height = 14;
        font.color = kInk;
        placement.Enable();
        placement.direction = TextPlacement::kHorizontal;
    }

    void Clear() { painter.FillRect(MakeRect(0, 0, 240, 160), kWhite); }

    void Draw(const Rect& box, const std::string& text)
    {
        CellPainter(&painter, box).DrawTextWith(text, font, placement);
    }

    Rect Ink() const { return InkBounds(bitmap, kWhite); }

    int Width(const std::string& text) { return painter.TextWidth(text, font); }

    OffscreenBitmap bitmap;
    Painter painter;
    FontStyle font;
    TextPlacement placement;
};

TEST_F(TextFixture, OneLineIsPlacedByItsExtent)
{
    const std::string text = "囲碁の手筋";
    const int w = Width(text);
    ASSERT_GT(w, 20);
    struct Case {
        int vertical, horizontal;
        int expectedLeft;  // of the text box; ink starts at or a little right of it
    };
    const Rect box = MakeRect(20, 20, 219, 79);
    const Case cases[] = {
        {TextPlacement::kTop, TextPlacement::kLeft, 20},
        {TextPlacement::kCentre, TextPlacement::kCentre, 20 + (200 - w) / 2},
        {TextPlacement::kBottom, TextPlacement::kRight, 20 + 200 - w},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << "," << c.horizontal);
        Clear();
        placement.Set(c.vertical, c.horizontal, TextPlacement::kOneLine);
        Draw(box, text);
        const Rect ink = Ink();
        drawingtest::SaveForInspection(bitmap, "one-line");
        ASSERT_LE(ink.left, ink.right) << "nothing drawn";
        EXPECT_GE(ink.left, c.expectedLeft);
        EXPECT_LE(ink.left, c.expectedLeft + 3);
        EXPECT_LE(ink.right, c.expectedLeft + w);
        if (c.vertical == TextPlacement::kTop) {
            EXPECT_LT(ink.top, 20 + 6);
        } else if (c.vertical == TextPlacement::kBottom) {
            EXPECT_GT(ink.bottom, 79 - 6);
            EXPECT_LE(ink.bottom, 79);
        } else {
            EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, 4);
        }
    }
}

TEST_F(TextFixture, RightAlignedTextWiderThanItsBoxStartsLeftOfIt)
{
    const std::string text = "黒番の勝ち";
    placement.Set(TextPlacement::kTop, TextPlacement::kRight, TextPlacement::kOneLine);
    const int w = Width(text);
    Draw(MakeRect(100, 10, 119, 30), text);
    const Rect ink = Ink();
    EXPECT_LT(ink.left, 100);
    EXPECT_GE(ink.left, 100 + 20 - w);
}

TEST_F(TextFixture, BoxesLowerThanFivePixelsDrawNothing)
{
    placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kOneLine);
    Draw(MakeRect(10, 10, 200, 13), "囲碁");
    EXPECT_GT(Ink().left, Ink().right);
    Draw(MakeRect(10, 10, 200, 14), "囲碁");
    EXPECT_LE(Ink().left, Ink().right);
}

TEST_F(TextFixture, NarrowedTextFitsItsBox)
{
    const std::string text = "白の中押し勝ち";
    ASSERT_GT(Width(text), 60);
    placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kNarrowed);
    Draw(MakeRect(10, 10, 69, 19), text);  // 60 wide, 10 high: lower than the font too
    drawingtest::SaveForInspection(bitmap, "narrowed");
    const Rect ink = Ink();
    ASSERT_LE(ink.left, ink.right);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 69);
}

// Narrowed copies of a font differ by whole pixels of character width, a seventh of a letter at
// seven pixels: where the widest copy that fits leaves room in the box, the line fills the box
// (more than half that room) with some characters of the next wider copy, left, centred or
// right, and stays inside it.
TEST(NarrowedText, FillsItsBoxWhereTheNarrowerCopyLeavesRoom)
{
    const std::string english =
        "※When Black ataried at 59, White had the option of linking up the group on the top. "
        "See the variation.";
    const std::string japanese = "白は左上の星に打って二連星で対抗した。黒は右下の小目から展開する";
    OffscreenBitmap bitmap;
    bitmap.Create(nullptr, 900, 40);
    Painter painter;
    painter.SetDC(&bitmap.DC());
    FontStyle font;
    font.SetDefaults();
    font.width = 13;
    font.height = 26;
    font.color = kInk;
    FontStyle narrower = font;
    narrower.width = 10;
    const struct {
        const char* what;
        const std::string& text;
        int width;
    } cases[] = {
        {"English in the editor's row", english, 811},
        {"English in a row with coordinates", english, 772},
        {"Japanese", japanese, painter.TextWidth(japanese, narrower) + 20},
    };
    for (const auto& c : cases) {
        for (const int horizontal :
             {TextPlacement::kLeft, TextPlacement::kCentre, TextPlacement::kRight}) {
            SCOPED_TRACE(testing::Message() << c.what << ", placement " << horizontal);
            // The widest copy that fits, as drawn whole.
            FontStyle fitting = font;
            while (painter.TextWidth(c.text, fitting) >= c.width) {
                --fitting.width;
            }
            const int copy = painter.TextWidth(c.text, fitting);
            ASSERT_LT(fitting.width, font.width);
            ASSERT_GT(c.width - copy, 10);
            painter.FillRect(MakeRect(0, 0, 900, 40), kWhite);
            TextPlacement placement;
            placement.Enable();
            placement.direction = TextPlacement::kHorizontal;
            placement.Set(TextPlacement::kCentre, horizontal, TextPlacement::kNarrowed);
            const Rect box = MakeRect(40, 2, 40 + c.width - 1, 37);
            CellPainter(&painter, box).DrawTextWith(c.text, font, placement);
            drawingtest::SaveForInspection(bitmap, "narrowed-fills-" + std::to_string(&c - cases) +
                                                       "-" + std::to_string(horizontal));
            const Rect ink = InkBounds(bitmap, kWhite);
            ASSERT_LE(ink.left, ink.right) << "nothing drawn";
            EXPECT_GE(ink.left, box.left);
            EXPECT_LE(ink.right, box.right);
            EXPECT_GT(ink.right - ink.left + 1, copy + (c.width - copy) / 2);
        }
    }
    painter.SetDC(nullptr);
}

TEST_F(TextFixture, WrappedTextMakesAsManyLinesAsFit)
{
    const std::string text = "あいうえおかきくけこさしすせそたちつてと";
    placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kWrapped);
    // 40 pixels high with a 14-pixel font: lines of pitch 19, so only 2 fit (3 x 19 = 57).
    const Rect box = MakeRect(10, 10, 69, 49);
    EXPECT_EQ(2u, TextDrawer(painter, box, text, font, placement).WrapLines(font).size());
    Draw(box, text);
    drawingtest::SaveForInspection(bitmap, "wrapped");
    const Rect ink = Ink();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 69);
    EXPECT_GT(ink.bottom, 10 + 19);  // a second line was drawn
    EXPECT_LE(ink.bottom, 10 + 2 * 19);

    const std::vector<std::string> lines =
        TextDrawer(painter, MakeRect(0, 0, 69, 159), text, font, placement).WrapLines(font);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(Width(line), 70);
        joined += line;
    }
    EXPECT_EQ(text, joined);  // no character lost or split
}

TEST_F(TextFixture, WrappingIntoABoxNarrowerThanOneCharacterEnds)
{
    placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kWrapped);
    const std::string text = "碁盤";
    const auto lines =
        TextDrawer(painter, MakeRect(0, 0, 2, 159), text, font, placement).WrapLines(font);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("碁", lines[0]);
}

TEST_F(TextFixture, AutomaticModeChoosesByHowManyLinesFit)
{
    const std::string text = "一二三四五六七八九十一二三四五六七八九十";
    placement.Set(TextPlacement::kTop, TextPlacement::kLeft, TextPlacement::kAutomatic);
    const int w = Width(text);
    // Three lines fit (57 <= 60) and the text is 2.5 box widths: wrapped as it is.
    Draw(MakeRect(0, 0, w * 2 / 5 - 1, 59), text);
    drawingtest::SaveForInspection(bitmap, "automatic-wrap");
    EXPECT_LE(Ink().right, w * 2 / 5);
    EXPECT_GT(Ink().bottom, 2 * 19);
    // One line fits: narrowed into it.
    Clear();
    Draw(MakeRect(0, 0, w / 3, 20), text);
    drawingtest::SaveForInspection(bitmap, "automatic-narrow");
    EXPECT_LE(Ink().right, w / 3);
    EXPECT_LE(Ink().bottom, 20);
    // Five widths but three lines: narrowed, then wrapped into the three.
    Clear();
    Draw(MakeRect(0, 0, w / 5, 59), text);
    drawingtest::SaveForInspection(bitmap, "automatic-narrow-wrap");
    EXPECT_LE(Ink().right, w / 5);
    EXPECT_LE(Ink().bottom, 59);
}

// A note of half a megabyte drawn from the left of its box, as a list's cell draws it (clipped
// to the cell) or as a box drawn on a bitmap: in one line, narrowed, wrapped and automatic, the
// pixels that show are those the same drawing on a bitmap far wider than the box shows there,
// though it writes the note only as far as it can show (its line breaks, which take no room,
// among them).
TEST_F(TextFixture, ALongTextShowsWhatItShowsOnAWiderBitmap)
{
    std::string note;
    for (int i = 1; i <= 20000; ++i) {
        note += "備考行 " + std::to_string(i) + ": 長い備考です\r\n";
    }
    struct Case {
        const char* what;
        Rect box;
        bool clipped;
    };
    const Case cases[] = {
        {"a list's cell", MakeRect(30, 10, 149, 29), true},
        {"a box of three lines", MakeRect(30, 40, 149, 99), false},
        {"a box running past the bitmap", MakeRect(100, 110, 399, 129), false},
    };
    const int modes[] = {TextPlacement::kOneLine, TextPlacement::kNarrowed, TextPlacement::kWrapped,
                         TextPlacement::kAutomatic};
    OffscreenBitmap wide;
    wide.Create(nullptr, 3000, 160);
    Painter widePainter;
    widePainter.SetDC(&wide.DC());
    for (const Case& c : cases) {
        for (const int mode : modes) {
            SCOPED_TRACE(testing::Message() << c.what << ", mode " << mode);
            placement.Set(TextPlacement::kTop, TextPlacement::kLeft, mode);
            Clear();
            GdiRegion clip;
            clip.SetRect(PixelRect{c.box.left, c.box.top, c.box.right + 1, c.box.bottom + 1});
            bitmap.DC().SetClipRegion(c.clipped ? &clip : nullptr);
            Draw(c.box, note);
            bitmap.DC().SetClipRegion(nullptr);
            widePainter.FillRect(MakeRect(0, 0, 3000, 160), kWhite);
            CellPainter(&widePainter, c.box).DrawTextWith(note, font, placement);
            const Rect shown = c.clipped ? c.box : MakeRect(0, 0, 239, 159);
            EXPECT_GT(drawingtest::CountDiffering(bitmap, shown, kWhite), 0);
            int differing = 0;
            for (int y = shown.top; y <= shown.bottom; ++y) {
                for (int x = shown.left; x <= shown.right; ++x) {
                    differing += bitmap.DC().GetPixel(x, y) != wide.DC().GetPixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(0, differing);
        }
    }
    widePainter.SetDC(nullptr);
}

TEST_F(TextFixture, VerticalTextRunsInColumnsFromRightToLeft)
{
    placement.direction = TextPlacement::kVertical;
    placement.Set(TextPlacement::kTop, TextPlacement::kRight, TextPlacement::kOneLine);
    // Row pitch 17, column pitch 17: a box 51 high holds 3 rows, so 5 characters make 2
    // columns, the second to the left of the first.
    const Rect box = MakeRect(100, 10, 199, 60);
    Draw(box, "天元星目碁");
    drawingtest::SaveForInspection(bitmap, "vertical");
    const Rect ink = Ink();
    ASSERT_LE(ink.left, ink.right);
    EXPECT_GE(ink.left, 199 - 2 * 17);
    EXPECT_LE(ink.right, 199 + 1);
    const int firstColumn = drawingtest::CountDiffering(bitmap, MakeRect(183, 10, 200, 60), kWhite);
    const Rect second = MakeRect(165, 10, 182, 60);
    const int secondColumn = drawingtest::CountDiffering(bitmap, second, kWhite);
    EXPECT_GT(firstColumn, 0);
    EXPECT_GT(secondColumn, 0);
    // The second column holds 2 characters: its last row stays empty.
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(165, 45, 182, 60), kWhite));
}

TEST_F(TextFixture, VerticalTextInABoxLowerThanOneRowDrawsNothing)
{
    placement.direction = TextPlacement::kVertical;
    placement.Set(TextPlacement::kTop, TextPlacement::kRight, TextPlacement::kOneLine);
    Draw(MakeRect(10, 10, 100, 20), "天元");  // 11 high, a row needs 17
    EXPECT_GT(Ink().left, Ink().right);
}

TEST_F(TextFixture, UnknownDirectionsAndModesDrawNothing)
{
    for (int direction : {-1, 3}) {
        placement.direction = direction;
        Draw(MakeRect(10, 10, 200, 40), "天元");
    }
    placement.direction = TextPlacement::kHorizontal;
    placement.mode = 4;
    Draw(MakeRect(10, 10, 200, 40), "天元");
    font.visible = 0;
    placement.mode = TextPlacement::kOneLine;
    Draw(MakeRect(10, 10, 200, 40), "天元");
    EXPECT_GT(Ink().left, Ink().right);
}

}  // namespace

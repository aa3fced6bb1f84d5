/*
 * Exercises painting through a device context bound to an offscreen bitmap, then reads pixels back
 * to see what was drawn. Fixture tests start from a white 60 by 40 bitmap, so a pixel that differs
 * from white counts as ink. Boxes are inclusive of their right and bottom edges, yet a plain fill
 * stops one pixel short of them, and many expected numbers turn on that difference. Text
 * measurement needs a font selected first and released afterwards. The last two tests make their
 * own painters, one of them without a device context.
 */
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/PaintContext.h"
#include "ui/draw/Painter.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;
using drawingtest::PixelAt;

const Color kWhite = ColorOf(255, 255, 255);

class PainterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        bitmap.Create(nullptr, 60, 40);
        painter.SetDC(&bitmap.DC());
        // Right and bottom are 60 and 40, not 59 and 39: the fill omits that last column and row,
        // so these values cover the whole bitmap.
        painter.FillRect(MakeRect(0, 0, 60, 40), kWhite);
    }

    CellPainter Cell(int l, int t, int r, int b)
    {
        return CellPainter(&painter, MakeRect(l, t, r, b));
    }

    // Declared before the painter, so it is destroyed after it; the painter is given a pointer to
    // this bitmap's device context.
    OffscreenBitmap bitmap;
    Painter painter;
};

TEST_F(PainterFixture, FillLeavesTheRightColumnAndBottomRowUnpainted)
{
    Cell(10, 10, 19, 14).Fill(ColorOf(0, 0, 0));
    // The fill covers columns 10 to 18 and rows 10 to 13, and the probes sit on both sides of its
    // far corner.
    EXPECT_EQ(ColorOf(0, 0, 0), PixelAt(bitmap, 10, 10));
    EXPECT_EQ(ColorOf(0, 0, 0), PixelAt(bitmap, 18, 13));
    EXPECT_EQ(kWhite, PixelAt(bitmap, 19, 13));
    EXPECT_EQ(kWhite, PixelAt(bitmap, 18, 14));
}

TEST_F(PainterFixture, TintBlendsEveryPixelIncludingTheEdges)
{
    Cell(0, 0, 10, 10).Fill(ColorOf(0, 0, 0));  // paints 0..9
    Cell(0, 0, 9, 9).Tint(kWhite, 0.5);
    // Halfway from 0 to 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(ColorOf(127, 127, 127), PixelAt(bitmap, 0, 0));
    EXPECT_EQ(ColorOf(127, 127, 127), PixelAt(bitmap, 9, 9));
    EXPECT_EQ(kWhite, PixelAt(bitmap, 10, 10));
    // Equal edges still name one pixel, and strength 1.0 replaces its colour outright, while 0.0
    // below leaves the earlier tint as it was.
    Cell(0, 0, 0, 0).Tint(ColorOf(0, 0, 200), 1.0);
    EXPECT_EQ(ColorOf(0, 0, 200), PixelAt(bitmap, 0, 0));
    Cell(1, 1, 1, 1).Tint(ColorOf(0, 0, 200), 0.0);
    EXPECT_EQ(ColorOf(127, 127, 127), PixelAt(bitmap, 1, 1));
}

TEST_F(PainterFixture, DerivedCellsAreNestedBoxes)
{
    const CellPainter cell = Cell(100, 50, 300, 200);
    struct Case {
        const char* what;
        CellPainter derived;
        Rect expected;
    };
    // Sizes count both edges, so the parent is 201 by 151 pixels. Fixed cells take height, width,
    // then row and column from 1: row 2, column 3 of 10 by 20 cells starts at 100 + 2 * 20 = 140
    // and 50 + 10 = 60. The ratio in AspectFit is width to height: 201 / 4.0 gives 50 rows, 50 to
    // 99. ScaleCorner multiplies the right and bottom coordinates themselves, not the size: 300 *
    // 0.5 = 150 and 200 * 2.0 = 400.
    const Case cases[] = {
        {"fixed cell", cell.FixedCell(10, 20, 2, 3), MakeRect(140, 60, 159, 69)},
        {"fixed cell clipped", cell.FixedCell(100, 150, 2, 2), MakeRect(250, 150, 300, 200)},
        {"sub rect clipped", cell.SubRect(MakeRect(190, 10, 250, 20)), MakeRect(290, 60, 300, 70)},
        {"sub rect at", cell.SubRectAt(1, 2, 3, 4), MakeRect(101, 52, 103, 54)},
        {"column span unclipped", cell.ColumnSpan(-5, 5, false), MakeRect(95, 50, 105, 200)},
        {"column span clipped", cell.ColumnSpan(-5, 5, true), MakeRect(100, 50, 105, 200)},
        {"row span", cell.RowSpan(10, 20, true), MakeRect(100, 60, 300, 70)},
        {"grid cell", Cell(0, 0, 99, 49).GridCell(2, 4, 2, 4), MakeRect(75, 25, 99, 49)},
        {"inset", cell.Inset(10, 5), MakeRect(110, 55, 290, 195)},
        {"margins", cell.InsetMargins(1, 2, 3, 4), MakeRect(101, 52, 297, 196)},
        {"bottom edge", cell.BottomEdge(), MakeRect(100, 200, 300, 200)},
        {"aspect wide", cell.AspectFit(1.0), MakeRect(100, 50, 250, 200)},
        {"aspect tall", cell.AspectFit(4.0), MakeRect(100, 50, 300, 99)},
        {"scale corner", cell.ScaleCorner(0.5, 2.0), MakeRect(100, 50, 150, 400)},
        {"centre", Cell(0, 0, 9, 9).CenterSize(4, 2), MakeRect(3, 4, 6, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, c.derived.rect);
    }
}

TEST_F(PainterFixture, RaisedFrameIsLightTopLeftAndDarkBottomRight)
{
    const Color face = ColorOf(150, 150, 150);
    // The light and dark edges lie 100 above and below the face colour of 150. Unlike a fill, the
    // frame reaches the right column 30 and the bottom row 20.
    Cell(5, 5, 30, 20).Draw3DFrame(face, 1, false);
    EXPECT_EQ(ColorOf(250, 250, 250), PixelAt(bitmap, 5, 10));  // left edge
    EXPECT_EQ(ColorOf(250, 250, 250), PixelAt(bitmap, 10, 5));  // top edge
    EXPECT_EQ(ColorOf(50, 50, 50), PixelAt(bitmap, 30, 10));    // right edge
    EXPECT_EQ(ColorOf(50, 50, 50), PixelAt(bitmap, 10, 20));    // bottom edge
    EXPECT_EQ(face, PixelAt(bitmap, 15, 12));
    // Passing true swaps the two edge colours, giving a sunken look.
    Cell(35, 5, 55, 20).Draw3DFrame(face, 1, true);
    EXPECT_EQ(ColorOf(50, 50, 50), PixelAt(bitmap, 35, 10));
    EXPECT_EQ(ColorOf(250, 250, 250), PixelAt(bitmap, 45, 20));
}

TEST_F(PainterFixture, HatchingsStayNearTheirRectangle)
{
    const Color ink = ColorOf(0, 0, 0);
    // Columns 10 to 29 make 20 pixels, so a row holds 20 / 4 = 5 dots wherever the first diagonal
    // crosses it.
    Cell(10, 10, 29, 29).DiagonalDots(ink, 4);
    // Rising diagonals four pixels apart: one pixel in four of every row inside.
    EXPECT_EQ(5, drawingtest::CountDiffering(bitmap, MakeRect(10, 20, 29, 20), kWhite));
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(0, 0, 59, 9), kWhite));
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(30, 0, 59, 39), kWhite));

    // Wipes the dots, so that the next count sees only what the zero spacings draw.
    painter.FillRect(MakeRect(0, 0, 60, 40), kWhite);
    Cell(10, 10, 29, 29).DiagonalLines(ink, 0);  // a zero spacing draws nothing and returns
    Cell(10, 10, 29, 29).DiagonalDots(ink, 0);
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(0, 0, 59, 39), kWhite));
    Cell(10, 10, 29, 29).DiagonalLines(ink, 5);
    EXPECT_GT(drawingtest::CountDiffering(bitmap, MakeRect(10, 10, 29, 29), kWhite), 30);
}

TEST_F(PainterFixture, SystemHatchLeavesTheGapsAndDrawsNoOutline)
{
    BrushStyle hatch;
    hatch.SetDefaults();
    hatch.kind = BrushStyle::kHatch;
    hatch.hatch = Hatch::Cross;
    hatch.color = ColorOf(0, 0, 255);
    // Right and bottom are exclusive here, so the hatch covers 24 by 24 pixels, 10 to 33 each way.
    painter.HatchRect(MakeRect(10, 10, 34, 34), hatch);
    const int inked = drawingtest::CountDiffering(bitmap, MakeRect(10, 10, 33, 33), kWhite);
    // More than a single line's worth of pixels, and below no more than half of the 576; the
    // bounds leave the exact pattern open.
    EXPECT_GT(inked, 24);
    EXPECT_LT(inked, 24 * 24 / 2);  // the gaps keep the background
    // Starts at column 34, the rectangle's right edge, where an outline would show.
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(34, 0, 59, 39), kWhite));
    // The holders are free again: a plain line still draws.
    Cell(0, 38, 50, 38).Line(1, ColorOf(255, 0, 0));
    EXPECT_EQ(ColorOf(255, 0, 0), PixelAt(bitmap, 20, 38));
}

TEST_F(PainterFixture, DiscsAreFilledAndCirclesAreOutlines)
{
    Cell(0, 0, 20, 20).Disc(ColorOf(0, 0, 0));
    Cell(30, 0, 50, 20).Circle(ColorOf(0, 0, 0));
    EXPECT_EQ(ColorOf(0, 0, 0), PixelAt(bitmap, 10, 10));
    // The centre of the box from 30 to 50; an outline leaves it white, where the disc's centre
    // above is black.
    EXPECT_EQ(kWhite, PixelAt(bitmap, 40, 10));
    EXPECT_GT(drawingtest::CountDiffering(bitmap, MakeRect(30, 0, 50, 20), kWhite), 30);
    EXPECT_EQ(kWhite, PixelAt(bitmap, 0, 0));  // corners stay outside
    Cell(0, 22, 20, 39).HatchedDisc(ColorOf(0, 0, 0));
    EXPECT_EQ(kWhite, PixelAt(bitmap, 0, 22));
}

TEST_F(PainterFixture, CharsThatFitCountsDoubleByteCharactersOnce)
{
    FontStyle font;
    font.SetDefaults();
    font.height = 16;
    font.width = 8;
    // CharsThatFit and GetTextExtent take no font and measure with the one selected in the device
    // context, so this has to come first.
    ASSERT_TRUE(painter.Fonts().Select(font));
    const std::string text = "表ソ×abc";  // trail bytes that look like '\\' and '~'
    const int whole = bitmap.DC().GetTextExtent(text).cx;
    const int two = bitmap.DC().GetTextExtent("表ソ").cx;
    // Three double-byte characters and three letters are nine bytes but six characters.
    EXPECT_EQ(6, painter.CharsThatFit(text, whole));
    EXPECT_EQ(2, painter.CharsThatFit(text, two));
    EXPECT_EQ(0, painter.CharsThatFit(text, 1));  // not even the first character fits
    EXPECT_TRUE(painter.TextFits(text, whole));
    // A text exactly as wide as the limit fits; one pixel less is too little.
    EXPECT_FALSE(painter.TextFits(text, whole - 1));
    painter.Fonts().Release();
}

// A text far longer than its width is measured only as far as the width could show, and the
// answers are the ones a measurement of the whole text gives.
TEST_F(PainterFixture, LongTextsGiveTheAnswersOfAWholeMeasurement)
{
    FontStyle font;
    font.SetDefaults();
    font.height = 16;
    font.width = 8;
    ASSERT_TRUE(painter.Fonts().Select(font));
    std::string text;
    while (text.size() < 20000) {
        text += "黒：本因坊秀策 ";
    }
    // The largest start that fits, found by measuring every start in turn.
    auto slowFit = [&](int width) {
        // Each entry is the byte offset just past a character, so cutting there never splits a
        // double-byte one. On return k is the number of characters in the longest start that fits.
        const std::vector<int> ends = Painter::CharacterEnds(text);
        int k = 0;
        while (k < static_cast<int>(ends.size()) &&
               bitmap.DC().GetTextExtent(text.substr(0, ends[k])).cx <= width) {
            ++k;
        }
        return k;
    };
    for (int width : {0, 1, 7, 40, 123, 400}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(slowFit(width), painter.CharsThatFit(text, width));
        EXPECT_FALSE(painter.TextFits(text, width));
    }
    struct Case {
        std::string text;
        int width;
        size_t length;
    };
    // The length is in bytes and covers one character more than the width has pixels, or the whole
    // text if that is shorter. Width 1 admits two characters: two bytes of "abc", but four of the
    // double-byte text.
    const Case cases[] = {
        {"", 10, 0},     {"abc", 0, 1},  {"abc", 1, 2},      {"abc", 2, 3},
        {"abc", 50, 3},  {"表ソ", 0, 2}, {"表ソ×", 1, 4},    {"表\x81", 5, 3},
        {"ab\x81", 5, 3},  // a lead byte at the end stands alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.length, Painter::MeasurableLength(c.text, c.width));
    }
    painter.Fonts().Release();
}

TEST(Painter, UnboundPainterDrawsAndMeasuresNothing)
{
    // No SetDC call follows, so the cell has a painter but nothing to draw on; drawing must return
    // quietly and measuring must give 0.
    Painter painter;
    CellPainter cell(&painter, MakeRect(0, 0, 10, 10));
    cell.Fill(ColorOf(0, 0, 0));
    cell.Tint(ColorOf(0, 0, 0), 0.5);
    cell.DrawLabel("黒", ColorOf(0, 0, 0));
    FontStyle font;
    font.SetDefaults();
    EXPECT_EQ(0, painter.TextWidth("abc", font));
    EXPECT_EQ(0, painter.CharsThatFit("abc", 100));
    // A default context has no usable cell, and its font starts disabled.
    PaintContext context;
    EXPECT_FALSE(context.cell.IsReady());
    EXPECT_EQ(0, context.style.font.enabled);
}

TEST(Painter, CopyMaskedPixelsTakesOnlyBlackMaskPixels)
{
    OffscreenBitmap mask, source, target;
    mask.Create(nullptr, 4, 1);
    source.Create(nullptr, 4, 1);
    target.Create(nullptr, 4, 1);
    for (int x = 0; x < 4; ++x) {
        // Black at even columns and white at odd ones, so copied and kept pixels alternate.
        mask.DC().SetPixel(x, 0, x % 2 == 0 ? 0 : 0xFFFFFF);
        // Raw colour values hold red in the low byte: the source is red and the target green.
        source.DC().SetPixel(x, 0, 0x0000FF);
        target.DC().SetPixel(x, 0, 0x00FF00);
    }
    Painter painter;
    painter.SetDC(&target.DC());
    CellPainter(&painter, MakeRect(0, 0, 3, 0)).CopyMasked(mask.DC(), source.DC(), 0, 0, 4, 1);
    EXPECT_EQ(0x0000FFu, target.DC().GetPixel(0, 0));
    // The mask is white here, so the target keeps its green.
    EXPECT_EQ(0x00FF00u, target.DC().GetPixel(1, 0));
    EXPECT_EQ(0x0000FFu, target.DC().GetPixel(2, 0));
}

}  // namespace

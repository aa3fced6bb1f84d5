/*
 * Tests drawing by comparing single pixels of an offscreen picture with the rules of GDI: which
 * edges stay unpainted, how pens, hatches and raster operations combine with the background, and
 * how fonts are measured. The usual path is to make a Canvas, select a pen, brush or font into its
 * context, draw, and then ask the canvas for pixels or for the bounds of its ink. Ink means any
 * pixel that differs from the canvas's background, so a shape drawn in the background colour would
 * not be seen. Rectangles are half-open: left and top belong to them, right and bottom do not.
 * Several tests also save their picture, which no check depends on.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/draw/DeviceContext.h"
#include "support/TestSupport.h"

namespace {

using platformtest::Canvas;

constexpr Rgb kWhite = MakeRgb(255, 255, 255);
constexpr Rgb kBlack = MakeRgb(0, 0, 0);
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);

TEST(DeviceContext, FillsAndShapesLeaveTheRightAndBottomEdgesUnpainted)
{
    struct Case {
        const char* name;
        int shape;  // 0 FillRect, 1 Rectangle with pen, 2 Rectangle without pen, 3 Ellipse
        PixelRect expectedInk;
    };
    // The same corners give different ink. With a pen the rectangle covers columns 10 to 19;
    // without one the frame's place stays empty on the right and bottom, so columns 10 to 18
    // remain and the bounds end at 19.
    const Case cases[] = {
        {"fill", 0, {10, 10, 20, 15}},
        {"rectangle", 1, {10, 10, 20, 15}},
        {"rectangle-null-pen", 2, {10, 10, 19, 14}},
        {"ellipse", 3, {10, 10, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(40, 30);
        DeviceContext& dc = canvas.DC();
        GdiBrush red;
        red.CreateSolid(kRed);
        dc.SelectBrush(&red);
        switch (c.shape) {
            case 0:
                dc.FillRect({10, 10, 20, 15}, red);
                break;
            case 1:
                dc.Rectangle(10, 10, 20, 15);
                break;
            case 2:
                // Selected after the brush and only for this shape. The other rectangle and the
                // ellipse are outlined with the pen a fresh context starts with.
                dc.SelectNullPen();
                dc.Rectangle(10, 10, 20, 15);
                break;
            default:
                dc.Ellipse(10, 10, 30, 20);
                break;
        }
        canvas.Save(std::string("shape-") + c.name);
        EXPECT_EQ(c.expectedInk, canvas.InkBounds());
    }
}

TEST(DeviceContext, RectangleFramesWithThePenAndFillsWithTheBrush)
{
    Canvas canvas(30, 20);
    GdiBrush red;
    red.CreateSolid(kRed);
    canvas.DC().SelectBrush(&red);
    // The frame runs from (2,3) to (11,8) in the default black pen, one pixel wide, and the brush
    // fills (3,4) to (10,7). Columns from 12 and rows from 9 stay white.
    canvas.DC().Rectangle(2, 3, 12, 9);
    EXPECT_EQ(kBlack, canvas.At(2, 3));
    EXPECT_EQ(kBlack, canvas.At(11, 8));
    EXPECT_EQ(kRed, canvas.At(3, 4));
    EXPECT_EQ(kRed, canvas.At(10, 7));
    EXPECT_EQ(kWhite, canvas.At(12, 3));
    EXPECT_EQ(kWhite, canvas.At(2, 9));
}

TEST(DeviceContext, LineDoesNotPaintItsLastPoint)
{
    struct Case {
        PixelPoint from;
        PixelPoint to;
        PixelRect ink;
        int count;
    };
    // The end point is left out whichever way the line runs. From 10 to 2 the pixels 10 down to 3
    // are painted, so the ink starts at 3 and ends before 11, 8 pixels as in the other direction.
    const Case cases[] = {
        {{2, 5}, {10, 5}, {2, 5, 10, 6}, 8},  // left to right
        {{10, 5}, {2, 5}, {3, 5, 11, 6}, 8},  // right to left
        {{4, 1}, {4, 9}, {4, 1, 5, 9}, 8},    // downwards
        {{0, 0}, {5, 5}, {0, 0, 5, 5}, 5},    // diagonal
        {{3, 3}, {3, 3}, {}, 0},              // a line of no length draws nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        Canvas canvas(16, 12);
        canvas.DC().MoveTo(c.from.x, c.from.y);
        canvas.DC().LineTo(c.to.x, c.to.y);
        EXPECT_EQ(c.ink, canvas.InkBounds());
        EXPECT_EQ(c.count, canvas.CountInk());
        // The position moves to the end point although that pixel is not painted, so a following
        // LineTo starts there and paints it. This holds for the line of no length too.
        EXPECT_EQ(c.to, canvas.DC().CurrentPosition());
    }
}

TEST(DeviceContext, DottedPenDrawsThreeOnThreeOffAndFillsGapsOnlyWhenOpaque)
{
    // The background mode decides what happens to the gaps: transparent leaves the white canvas,
    // opaque paints them in the background colour.
    for (int mode : {BkMode::Transparent, BkMode::Opaque}) {
        SCOPED_TRACE(mode == BkMode::Opaque ? "opaque" : "transparent");
        Canvas canvas(30, 3);
        GdiPen dot;
        dot.Create(PenKind::Dot, 1, kBlue);
        canvas.DC().SelectPen(&dot);
        canvas.DC().SetBkMode(mode);
        canvas.DC().SetBkColor(kRed);
        canvas.DC().MoveTo(0, 1);
        canvas.DC().LineTo(24, 1);
        canvas.Save(mode == BkMode::Opaque ? "pen-dot-opaque" : "pen-dot-transparent");
        for (int x = 0; x < 24; ++x) {
            SCOPED_TRACE(x);
            Rgb gap = mode == BkMode::Opaque ? kRed : kWhite;
            // The pattern has a period of 6 pixels and starts with the line: x = 8 gives 8 % 6 = 2
            // and is blue, x = 9 gives 3 and is a gap. The 24 pixels hold four whole periods.
            EXPECT_EQ(x % 6 < 3 ? kBlue : gap, canvas.At(x, 1));
        }
        EXPECT_EQ(kWhite, canvas.At(24, 1));
    }
}

TEST(DeviceContext, GeometricPenFollowsItsOwnDashesAndRefusesAnEmptyPattern)
{
    Canvas canvas(20, 3);
    GdiPen pen;
    // Two pixels on and two off, so x = 5 is black and x = 6 is not. Flat caps matter here, as
    // other caps would lengthen the dashes and eat into the gaps.
    ASSERT_TRUE(pen.CreateGeometric(
        PenFlags::Geometric | PenFlags::EndCapFlat | PenFlags::UserStyle, 1, kBlack, {2, 2}));
    canvas.DC().SelectPen(&pen);
    canvas.DC().SetBkMode(BkMode::Transparent);
    canvas.DC().MoveTo(0, 1);
    canvas.DC().LineTo(12, 1);
    for (int x = 0; x < 12; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(x % 4 < 2 ? kBlack : kWhite, canvas.At(x, 1));
    }
    GdiPen empty;
    EXPECT_FALSE(empty.CreateGeometric(PenFlags::Geometric | PenFlags::UserStyle, 2, kBlack, {}));
    // A refused pen stays uncreated, so a caller can also find out later that there is nothing to
    // select.
    EXPECT_FALSE(empty.IsCreated());
}

TEST(DeviceContext, WidePenDrawsItsWidth)
{
    Canvas canvas(30, 20);
    GdiPen pen;
    // An empty dash list is fine here because the pen does not ask for a style of its own; the
    // test above shows it refused together with UserStyle.
    pen.CreateGeometric(PenFlags::Geometric | PenFlags::EndCapFlat, 3, kBlack, {});
    canvas.DC().SelectPen(&pen);
    canvas.DC().MoveTo(5, 10);
    canvas.DC().LineTo(25, 10);
    PixelRect ink = canvas.InkBounds();
    EXPECT_EQ(3, ink.Height());
    EXPECT_EQ(5, ink.left);
    // Flat caps add nothing at the ends, so the ink runs from 5 up to but not including 25. Square
    // or round caps would reach beyond both.
    EXPECT_EQ(25, ink.right);
}

TEST(DeviceContext, HatchBrushRepeatsEveryEightPixelsFromTheOrigin)
{
    struct Case {
        int hatch;
        const char* name;
        // Tells whether the hatch covers a pixel, in canvas coordinates. The lambdas in the table
        // capture nothing, so they convert to a plain function pointer.
        bool (*on)(int x, int y);
    };
    const Case cases[] = {
        {Hatch::Horizontal, "horizontal", [](int, int y) { return y % 8 == 0; }},
        {Hatch::Vertical, "vertical", [](int x, int) { return x % 8 == 0; }},
        {Hatch::Cross, "cross", [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
        {Hatch::BDiagonal, "bdiagonal", [](int x, int y) { return (x + y) % 8 == 7; }},
        {Hatch::FDiagonal, "fdiagonal", [](int x, int y) { return x % 8 == y % 8; }},
    };
    for (const Case& c : cases) {
        for (int mode : {BkMode::Transparent, BkMode::Opaque}) {
            SCOPED_TRACE(std::string(c.name) +
                         (mode == BkMode::Opaque ? " opaque" : " transparent"));
            Canvas canvas(24, 24);
            GdiBrush hatch;
            ASSERT_TRUE(hatch.CreateHatch(c.hatch, kRed));
            canvas.DC().SetBkMode(mode);
            canvas.DC().SetBkColor(kBlue);
            // The rectangle starts at 4, which is not a multiple of 8, so a hatch counted from the
            // rectangle's corner would fail. For the horizontal one the red rows must be 8 and 16,
            // not 4 and 12.
            canvas.DC().FillRect({4, 4, 20, 20}, hatch);
            canvas.Save(std::string("hatch-") + c.name);
            int wrong = 0;
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x) {
                    bool inside = x >= 4 && x < 20 && y >= 4 && y < 20;
                    Rgb gap = mode == BkMode::Opaque ? kBlue : kWhite;
                    Rgb expected = !inside ? kWhite : c.on(x, y) ? kRed : gap;
                    // Counts the wrong pixels of all 576 and checks the sum once, so a shifted
                    // pattern gives one failure instead of hundreds.
                    wrong += canvas.At(x, y) != expected ? 1 : 0;
                }
            }
            EXPECT_EQ(0, wrong);
        }
    }
}

TEST(DeviceContext, PatternBrushTilesItsBitmap)
{
    GdiBitmap tile;
    // Red where x + y is even, blue where it is odd, and the tiling keeps that rule: (5,7) adds up
    // to 12 and is red, (6,7) to 13 and is blue.
    tile.CreateFromPixels(2, 2, {kRed, kBlue, kBlue, kRed});
    GdiBrush brush;
    ASSERT_TRUE(brush.CreatePattern(tile));
    Canvas canvas(8, 8);
    canvas.DC().FillRect({0, 0, 8, 8}, brush);
    EXPECT_EQ(kRed, canvas.At(0, 0));
    EXPECT_EQ(kBlue, canvas.At(1, 0));
    EXPECT_EQ(kRed, canvas.At(5, 7));
    EXPECT_EQ(kBlue, canvas.At(6, 7));
}

TEST(DeviceContext, GothicFontHasTheAskedHeightAndAverageWidth)
{
    Canvas canvas(200, 40);
    DeviceContext& dc = canvas.DC();
    struct Case {
        int height;
        int width;
    };
    for (Case c : {Case{16, 8}, Case{14, 7}, Case{20, 10}, Case{16, 6}, Case{16, 0}}) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        // The font dies at the end of each round while still selected. That is allowed, since the
        // context goes on with its own copy.
        GdiFont font;
        font.Create(c.height, c.width, FontWeight::Normal, false, false, "ＭＳ ゴシック");
        dc.SelectFont(&font);
        TextMetrics m = dc.GetTextMetrics();
        EXPECT_EQ(c.height, m.height);
        // A width of 0 leaves the choice to the font, which for this face is half the height: 16
        // gives 8. A given width counts by itself, so 16 x 6 is a narrowed font.
        int expectedWidth = c.width > 0 ? c.width : c.height / 2;
        EXPECT_NEAR(expectedWidth, m.aveCharWidth, 1);
        // The gothic face is monospaced: half-width letters take the average width, kana twice it.
        EXPECT_NEAR(4 * expectedWidth, dc.GetTextExtent("ABCD").cx, 2);
        // Two kana are as wide as four letters: at 16 x 8 both texts take 32 pixels.
        EXPECT_NEAR(4 * expectedWidth, dc.GetTextExtent("あい").cx, 2);
        EXPECT_EQ(c.height, dc.GetTextExtent("あい").cy);
    }
    EXPECT_EQ("IPAGothic", GdiFont::MappedFamily("ＭＳ ゴシック"));
    // The Ｐ marks the proportional variant and must map to a face of its own, or text would be set
    // at fixed widths.
    EXPECT_EQ("IPAPGothic", GdiFont::MappedFamily("ＭＳ Ｐゴシック"));
    EXPECT_EQ("IPAMincho", GdiFont::MappedFamily("ＭＳ 明朝"));
    EXPECT_EQ("IPAGothic", GdiFont::MappedFamily("System"));
}

TEST(DeviceContext, TextIsDrawnFromItsTopLeftCornerInsideItsExtent)
{
    Canvas canvas(120, 40);
    DeviceContext& dc = canvas.DC();
    GdiFont font;
    font.Create(16, 8, FontWeight::Normal, false, false, "ＭＳ ゴシック");
    dc.SelectFont(&font);
    dc.SetTextColor(kBlue);
    dc.SetBkMode(BkMode::Transparent);
    const std::string text = "囲碁ソ表";  // trail bytes 0x5C included
    dc.TextOut(10, 12, text);
    canvas.Save("text-gothic-16x8");
    PixelSize extent = dc.GetTextExtent(text);
    // Four double-byte characters of 16 pixels each. Had the 0x5C bytes been taken for characters
    // of their own, the width would come out different.
    EXPECT_EQ(64, extent.cx);
    PixelRect ink = canvas.InkBounds();
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 12);
    EXPECT_LE(ink.right, 10 + extent.cx);
    EXPECT_LE(ink.bottom, 12 + extent.cy);
    // A lower limit on painted pixels, so that a few stray dots inside the extent do not pass for
    // text.
    EXPECT_GT(canvas.CountInk(), 60);

    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(kRed);
    dc.TextOut(10, 12, text);
    // In opaque mode the whole cell area is filled, so the ink equals the extent exactly. The
    // first text lies inside it, which is why the canvas need not be cleared.
    EXPECT_EQ((PixelRect{10, 12, 10 + extent.cx, 12 + extent.cy}), canvas.InkBounds());
}

TEST(DeviceContext, TextWithABrokenCharacterShowsTheRestOfIt)
{
    Canvas canvas(100, 20);
    GdiFont font;
    font.Create(16, 8, FontWeight::Normal, false, false, "ＭＳ ゴシック");
    canvas.DC().SelectFont(&font);
    const std::string broken = "ab" + std::string("\x82", 1) + "cd";
    EXPECT_EQ(canvas.DC().GetTextExtent("ab?cd").cx, canvas.DC().GetTextExtent(broken).cx);
    // Five cells of 8 pixels: the lone lead byte takes one cell, like a "?", and does not swallow
    // the "c" after it.
    EXPECT_EQ(40, canvas.DC().GetTextExtent(broken).cx);
}

TEST(DeviceContext, NarrowedFontDrawsNarrowerGlyphs)
{
    Canvas wide(200, 30), narrow(200, 30);
    // Pairs each canvas with a font width; pointers are used because the drawing has to land on
    // the two canvases declared above.
    for (auto [canvas, width] : {std::pair{&wide, 8}, std::pair{&narrow, 4}}) {
        GdiFont font;
        font.Create(16, width, FontWeight::Normal, false, false, "ＭＳ ゴシック");
        canvas->DC().SelectFont(&font);
        canvas->DC().SetBkMode(BkMode::Transparent);
        canvas->DC().TextOut(0, 0, "WWWWWWWW");
    }
    wide.Save("text-width-8");
    narrow.Save("text-width-4");
    // Eight letters take about 64 pixels at width 8 and 32 at width 4. The limits of 50 and 36 lie
    // between the two, so a font that ignored its width would fail.
    EXPECT_GT(wide.InkBounds().right, 50);
    EXPECT_LT(narrow.InkBounds().right, 36);
}

TEST(DeviceContext, BitBltCopiesAndCombinesWithTheTarget)
{
    Canvas source(4, 1);
    // Gives the bitmap new pixels while it is selected in the canvas's context. The BitBlt below
    // reads through that context and has to see them.
    source.Bitmap().CreateFromPixels(4, 1, {kRed, kBlue, kBlack, kWhite});
    struct Case {
        uint32_t rop;
        Rgb target;
        Rgb expected[4];
    };
    const Rgb gray = MakeRgb(0x80, 0x80, 0x80);
    // Each channel is combined on its own. For red on grey, AND gives FF & 80 = 80 and 00 & 80 =
    // 00, OR gives FF and 80, XOR gives 7F and 80. DstInvert ignores the source, so all four
    // pixels become 7F.
    const Case cases[] = {
        {Rop::SrcCopy, gray, {kRed, kBlue, kBlack, kWhite}},
        {Rop::SrcAnd, gray, {MakeRgb(0x80, 0, 0), MakeRgb(0, 0, 0x80), kBlack, gray}},
        {Rop::SrcPaint, gray, {MakeRgb(0xFF, 0x80, 0x80), MakeRgb(0x80, 0x80, 0xFF), gray, kWhite}},
        {Rop::SrcInvert,
         gray,
         {MakeRgb(0x7F, 0x80, 0x80), MakeRgb(0x80, 0x80, 0x7F), gray, MakeRgb(0x7F, 0x7F, 0x7F)}},
        {Rop::NotSrcCopy, gray, {MakeRgb(0, 255, 255), MakeRgb(255, 255, 0), kWhite, kBlack}},
        {Rop::DstInvert,
         gray,
         {MakeRgb(0x7F, 0x7F, 0x7F), MakeRgb(0x7F, 0x7F, 0x7F), MakeRgb(0x7F, 0x7F, 0x7F),
          MakeRgb(0x7F, 0x7F, 0x7F)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.rop);
        // Larger than the copied strip by one pixel on every side, so the checks after the loop
        // can tell whether the copy spilled over its edges.
        Canvas target(6, 3, c.target);
        ASSERT_TRUE(target.DC().BitBlt(1, 1, 4, 1, source.DC(), 0, 0, c.rop));
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(c.expected[x], target.At(1 + x, 1));
        }
        EXPECT_EQ(c.target, target.At(0, 1));
        EXPECT_EQ(c.target, target.At(5, 1));
        EXPECT_EQ(c.target, target.At(2, 0));
    }
}

TEST(DeviceContext, BitBltWithinOnePictureCopiesFromTheOldPixels)
{
    Canvas canvas(5, 1);
    canvas.Bitmap().CreateFromPixels(5, 1, {kRed, kBlue, kBlack, kWhite, kWhite});
    // Source and target overlap, shifted by one pixel. Copying pixel by pixel from the left would
    // read red again and again and turn the whole row red.
    ASSERT_TRUE(canvas.DC().BitBlt(1, 0, 4, 1, canvas.DC(), 0, 0, Rop::SrcCopy));
    EXPECT_EQ(kRed, canvas.At(0, 0));
    EXPECT_EQ(kRed, canvas.At(1, 0));
    EXPECT_EQ(kBlue, canvas.At(2, 0));
    EXPECT_EQ(kBlack, canvas.At(3, 0));
    EXPECT_EQ(kWhite, canvas.At(4, 0));
}

TEST(DeviceContext, StretchBltEnlargesAndShrinksByNearestPixel)
{
    Canvas source(2, 2);
    source.Bitmap().CreateFromPixels(2, 2, {kRed, kBlue, kBlack, kWhite});
    // Starts in a colour that the source does not contain, so a pixel missed by the stretch could
    // not pass for a copied one.
    Canvas big(8, 8, MakeRgb(1, 2, 3));
    ASSERT_TRUE(big.DC().StretchBlt(0, 0, 8, 8, source.DC(), 0, 0, 2, 2, Rop::SrcCopy));
    big.Save("stretch-up");
    EXPECT_EQ(kRed, big.At(0, 0));
    // Each source pixel becomes a block of 4 x 4: red covers 0 to 3 in both directions and blue
    // begins at x = 4, with no mixed colours at the border.
    EXPECT_EQ(kRed, big.At(3, 3));
    EXPECT_EQ(kBlue, big.At(4, 0));
    EXPECT_EQ(kBlack, big.At(0, 7));
    EXPECT_EQ(kWhite, big.At(7, 7));

    Canvas small(1, 1);
    ASSERT_TRUE(small.DC().StretchBlt(0, 0, 1, 1, big.DC(), 0, 0, 8, 8, Rop::SrcCopy));
    // Which of the four colours wins is left open; the test only demands that it is one of them.
    Rgb corner = small.At(0, 0);
    EXPECT_TRUE(corner == kRed || corner == kBlue || corner == kBlack || corner == kWhite)
        << std::hex << corner;  // a pixel of the source, never a blend
}

TEST(DeviceContext, MemoryContextReportsItsBitmapAsClipBoxAndPixels)
{
    GdiBitmap bitmap;
    bitmap.Create(100, 50);
    DeviceContext dc;
    // Without a bitmap the context has no area: the clip box is empty and reading a pixel gives
    // the invalid colour instead of failing.
    EXPECT_EQ(PixelRect{}, dc.GetClipBox());
    EXPECT_EQ(kInvalidColor, dc.GetPixel(0, 0));
    dc.SelectBitmap(&bitmap);
    EXPECT_EQ((PixelRect{0, 0, 100, 50}), dc.GetClipBox());
    dc.SetPixel(99, 49, kRed);
    EXPECT_EQ(kRed, dc.GetPixel(99, 49));
    EXPECT_EQ(kInvalidColor, dc.GetPixel(100, 49));
    // Context and bitmap share the same pixels, so what is drawn through one is read through the
    // other at once. (99,49) is the last valid pixel and x = 100 is already outside.
    EXPECT_EQ(kRed, bitmap.GetPixel(99, 49));
    // Deleting a selected pen or font leaves the context drawing with its copy.
    {
        GdiPen pen;
        pen.Create(PenKind::Solid, 1, kBlue);
        dc.SelectPen(&pen);
    }
    dc.MoveTo(0, 0);
    dc.LineTo(3, 0);
    // The line to x = 3 paints 0 to 2, so x = 1 lies inside it. Blue shows that the pen still
    // works after its object is gone.
    EXPECT_EQ(kBlue, dc.GetPixel(1, 0));
    dc.SelectBitmap(nullptr);
}

TEST(GdiBitmap, ReadsDeviceIndependentBitmapsBottomUpWithPalettes)
{
    // A 2 x 2 picture of 8 bits per pixel: palette 0 red, 1 blue; rows stored bottom-up and
    // padded to 4 bytes.
    std::vector<uint8_t> info(40 + 8, 0);
    info[0] = 40;
    info[4] = 2;         // width
    // A positive height means that the bottom row comes first in the data.
    info[8] = 2;         // height
    info[12] = 1;        // planes
    info[14] = 8;        // bits per pixel
    info[40 + 2] = 255;  // palette 0: blue, green, red, 0 -> red
    // Only these two palette entries fit into the 48 bytes passed. The header's colour count stays
    // 0, which by the format means all 256 for 8 bits, so the reader has to go by the size it is
    // given.
    info[44 + 0] = 255;  // palette 1 -> blue
    std::vector<uint8_t> bits = {1, 1, 0, 0, /* bottom row */ 0, 1, 0, 0 /* top row */};
    GdiBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromDib(info.data(), info.size(), bits.data(), bits.size()));
    EXPECT_EQ((PixelSize{2, 2}), bitmap.Size());
    // The top row is stored last as 0, 1 and so reads red, blue; the bottom row is 1, 1 and reads
    // blue twice.
    EXPECT_EQ(kRed, bitmap.GetPixel(0, 0));
    EXPECT_EQ(kBlue, bitmap.GetPixel(1, 0));
    EXPECT_EQ(kBlue, bitmap.GetPixel(0, 1));
    EXPECT_FALSE(bitmap.CreateFromDib(info.data(), info.size(), bits.data(), 3));  // too short
    // Bitmaps have no depth of 7 bits, so the header is refused although the sizes passed are the
    // same as before.
    info[14] = 7;
    EXPECT_FALSE(bitmap.CreateFromDib(info.data(), info.size(), bits.data(), bits.size()));
}

TEST(GdiRegion, HoldsTheUnionOfItsRectangles)
{
    GdiRegion region;
    // The first two rectangles overlap, the third stands apart, and the last has no width, as its
    // left equals its right.
    region.SetRects({{0, 0, 4, 2}, {2, 0, 6, 2}, {0, 5, 1, 6}, {3, 3, 3, 9}});
    EXPECT_TRUE(region.Contains(5, 1));
    EXPECT_FALSE(region.Contains(6, 1));
    EXPECT_FALSE(region.Contains(0, 2));
    EXPECT_TRUE(region.Contains(0, 5));
    // The rectangle without width adds nothing: its bottom of 9 would otherwise stretch the
    // bounds, which end at 6 with the third one.
    EXPECT_EQ((PixelRect{0, 0, 6, 6}), region.Bounds());
    GdiRegion other, both;
    other.SetRect({4, 0, 10, 10});
    // Only {2,0,6,2} reaches past x = 4, so the common part is {4,0,6,2}. The result goes into a
    // third region, and the two operands are passed separately.
    both.CombineFrom(region, other, GdiRegion::Combine::And);
    EXPECT_EQ((PixelRect{4, 0, 6, 2}), both.Bounds());
    GdiRegion empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(PixelRect{}, empty.Bounds());
}

}  // namespace

/*
 * Checks the selectors that turn font, pen and brush styles into GDI objects and select them into
 * a DC. A selector keeps its last object and builds another when the style needs it, which the
 * creation counts make visible. Select and Release come in pairs: a second selection is refused
 * while one is held, and the object can still be inspected after the release. The fixture gives
 * the three selectors one small white bitmap to share.
 */
#include <vector>

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ui/draw/BrushSelector.h"
#include "ui/draw/FontSelector.h"
#include "ui/draw/GdiSelector.h"
#include "ui/draw/Painter.h"
#include "ui/draw/PenSelector.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;

// The bitmap is declared before the selectors, so it is destroyed after them and the DC they point
// to outlives them.
class Selectors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bitmap has to be created before its DC is filled and handed out. White lets a
        // coloured line be told from the ground.
        bitmap.Create(nullptr, 40, 20);
        bitmap.DC().FillSolidRect(PixelRect{0, 0, 40, 20}, 0xFFFFFF);
        font.SetDC(&bitmap.DC());
        pen.SetDC(&bitmap.DC());
        brush.SetDC(&bitmap.DC());
    }

    OffscreenBitmap bitmap;
    FontSelector font;
    PenSelector pen;
    BrushSelector brush;
};

TEST_F(Selectors, ReusesTheFontWhileOnlyTheColourChanges)
{
    FontStyle style;
    style.SetDefaults();
    ASSERT_TRUE(font.Select(style));
    font.Release();
    // Colour is no part of the built font, so the count stays at 1; the new height of 20 then
    // takes it to 2.
    style.color = ColorOf(255, 0, 0);
    ASSERT_TRUE(font.Select(style));
    font.Release();
    EXPECT_EQ(1, font.CreationCount());
    style.height = 20;
    ASSERT_TRUE(font.Select(style));
    font.Release();
    EXPECT_EQ(2, font.CreationCount());
    EXPECT_EQ(20, font.GetFont().Height());
}

TEST_F(Selectors, RefusesASecondSelectUntilReleased)
{
    PenStyle red;
    red.SetDefaults();
    red.color = ColorOf(255, 0, 0);
    PenStyle blue = red;
    blue.color = ColorOf(0, 0, 255);
    ASSERT_TRUE(pen.Select(red));
    // The refusal leaves the red pen in place, so a caller that ignores the result goes on drawing
    // in the old colour.
    EXPECT_FALSE(pen.Select(blue));
    EXPECT_EQ(ColorOf(255, 0, 0).value, pen.GetPen().Color());
    pen.Release();
    EXPECT_TRUE(pen.Select(blue));
    pen.Release();

    // Without a DC there is nothing to select into, and Select reports failure.
    FontSelector unbound;
    FontStyle style;
    style.SetDefaults();
    EXPECT_FALSE(unbound.Select(style));
}

TEST_F(Selectors, OwnDashArraysMakeDifferentPensThoughTheStylesAreEqual)
{
    PenStyle a;
    a.SetDefaults();
    a.kind = PenStyle::kOwnDashes;
    a.width = 2;
    a.dashes.Add(4);
    a.dashes.Add(2);
    // The copy brings 4 and 2 along, so b ends with {4, 2, 6, 1}. Since Equals passes over dashes,
    // the selector must compare them itself, or b would be drawn with the pen of a.
    PenStyle b = a;
    b.dashes.Add(6);
    b.dashes.Add(1);
    ASSERT_TRUE(a.Equals(b));
    ASSERT_TRUE(pen.Select(a));
    pen.Release();
    ASSERT_TRUE(pen.Select(b));
    pen.Release();
    EXPECT_EQ(2, pen.CreationCount());
    EXPECT_EQ(4, pen.DashCount());
    EXPECT_EQ((std::vector<uint32_t>{4, 2, 6, 1}), pen.GetPen().Dashes());
}

TEST_F(Selectors, PatternPensAreTwiceAsWideWithTheirDashes)
{
    PenStyle style;
    style.SetDefaults();
    style.kind = PenStyle::kPattern;
    style.width = 1.5;
    style.subStyle = 5;
    ASSERT_TRUE(pen.Select(style));
    pen.Release();
    // The width is doubled, 1.5 * 2 = 3. A cosmetic GDI pen is one pixel wide, so this one has to
    // be geometric.
    EXPECT_EQ(3, pen.GetPen().Width());
    EXPECT_EQ((std::vector<uint32_t>{7, 5, 2, 5}), pen.GetPen().Dashes());
    EXPECT_TRUE(pen.GetPen().Flags() & PenFlags::Geometric);
}

TEST_F(Selectors, ARefusedDashedPenLeavesDrawingWorking)
{
    PenStyle style;
    style.SetDefaults();
    style.kind = PenStyle::kOwnDashes;  // with no dashes: the system refuses the pen
    style.width = 1;
    style.color = ColorOf(0, 0, 255);
    // Select still succeeds, and the line below comes out in the style's blue, so a caller need
    // not handle the refusal.
    EXPECT_TRUE(pen.Select(style));
    EXPECT_EQ(0, pen.DashCount());
    bitmap.DC().MoveTo(0, 5);
    bitmap.DC().LineTo(30, 5);
    // Released after the line, since the pen has to be selected while it is drawn.
    pen.Release();
    EXPECT_EQ(ColorOf(0, 0, 255), drawingtest::PixelAt(bitmap, 10, 5));

    PenStyle solid;
    solid.SetDefaults();
    EXPECT_TRUE(pen.Select(solid));  // the holder goes on working
    pen.Release();
}

TEST_F(Selectors, NullPenForcesANewPenNextTime)
{
    PenStyle style;
    style.SetDefaults();
    ASSERT_TRUE(pen.Select(style));
    pen.Release();
    ASSERT_TRUE(pen.SelectNull());
    EXPECT_EQ(PenKind::Null, pen.GetPen().Kind());
    EXPECT_FALSE(pen.SelectNull());  // still selected
    pen.Release();
    // The style is the same as at first, but the null pen has taken the held pen's place: solid,
    // null and solid again make 3 creations.
    ASSERT_TRUE(pen.Select(style));
    pen.Release();
    EXPECT_EQ(PenKind::Solid, pen.GetPen().Kind());
    EXPECT_EQ(3, pen.CreationCount());
}

TEST_F(Selectors, PenKindsMapToSystemPens)
{
    struct Case {
        int kind;
        int subStyle;
        bool visible;
        int expected;
    };
    // kSystemStyle passes its sub-style on as the pen kind, an unknown kind such as 42 falls back
    // to solid, and an invisible style gives a null pen whatever its kind.
    const Case cases[] = {
        {PenStyle::kNone, 0, true, PenKind::Null},
        {PenStyle::kSolid, 0, true, PenKind::Solid},
        {PenStyle::kDotted, 0, true, PenKind::Dot},
        {PenStyle::kDashed, 0, true, PenKind::Dash},
        {PenStyle::kSystemStyle, PenKind::DashDot, true, PenKind::DashDot},
        {42, 0, true, PenKind::Solid},
        {PenStyle::kSolid, 0, false, PenKind::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PenStyle style;
        style.SetDefaults();
        style.kind = c.kind;
        style.subStyle = c.subStyle;
        style.visible = c.visible;
        ASSERT_TRUE(pen.Select(style));
        pen.Release();
        EXPECT_EQ(c.expected, pen.GetPen().Kind());
    }
}

TEST_F(Selectors, SelectColorKeepsTheHatching)
{
    BrushStyle hatched;
    hatched.SetDefaults();
    hatched.kind = BrushStyle::kHatch;
    hatched.hatch = Hatch::Cross;
    ASSERT_TRUE(brush.Select(hatched));
    brush.Release();
    // The colour is laid over the brush style used last, so the cross hatching stays and its
    // colour changes.
    ASSERT_TRUE(brush.SelectColor(ColorOf(0, 128, 0)));
    brush.Release();
    EXPECT_EQ(GdiBrush::Kind::Hatched, brush.GetBrush().GetKind());
    EXPECT_EQ(Hatch::Cross, brush.GetBrush().HatchStyle());
    EXPECT_EQ(ColorOf(0, 128, 0).value, brush.GetBrush().Color());

    // A selector with no earlier style has no hatching to keep and makes a solid brush.
    BrushSelector fresh;
    fresh.SetDC(&bitmap.DC());
    ASSERT_TRUE(fresh.SelectColor(ColorOf(1, 2, 3)));
    fresh.Release();
    EXPECT_EQ(GdiBrush::Kind::Solid, fresh.GetBrush().GetKind());
}

}  // namespace

/*
 * Checks the plain style records for cells: their defaults, what their equality takes in, and how
 * one text placement fills the gaps of another. Nothing is drawn here; the records are set up,
 * changed and compared field by field. An enabled flag stands beside the other fields, so a part
 * can be off and still hold its values.
 */
#include <gtest/gtest.h>

#include "ui/draw/CellStyle.h"

namespace {

TEST(CellStyle, DefaultsGiveATopLeftSingleLinePlacement)
{
    CellStyle style;
    style.SetDefaults();
    EXPECT_EQ(1, style.placement.enabled);
    EXPECT_EQ(0, style.placement.direction);
    EXPECT_EQ(0, style.placement.mode);
    EXPECT_EQ(0, style.placement.vertical);
    EXPECT_EQ(0, style.placement.horizontal);
    EXPECT_EQ(1, style.pen.visible);
    EXPECT_EQ(PenStyle::kSolid, style.pen.kind);
    EXPECT_EQ(1, style.fill.visible);
    EXPECT_EQ(6, style.font.width);
    EXPECT_EQ(14, style.font.height);
    EXPECT_EQ(1, style.brush.enabled);
}

TEST(CellStyle, SwitchingAPartOffKeepsItsFields)
{
    CellStyle style;
    style.SetDefaults();
    // Values unlike the defaults, 6 by 14 and a solid pen, show below that switching off resets
    // nothing.
    style.font.SetLook(9, 18, true, style.font.color);
    style.pen.kind = PenStyle::kDashed;
    style.EnableParts(false, true, false, false, true);
    EXPECT_EQ(0, style.font.enabled);
    EXPECT_EQ(1, style.font.visible);
    EXPECT_EQ(18, style.font.height);
    EXPECT_EQ(FontStyle::kBold, style.font.weight);
    EXPECT_EQ(0, style.pen.enabled);
    EXPECT_EQ(PenStyle::kDashed, style.pen.kind);
}

// The arrays differ, {4, 2} against {9}, yet the styles are equal, so code that depends on the
// dashes has to compare them separately. The spare field does count.
TEST(PenStyle, EqualsIgnoresTheDashArraysButCopiesThem)
{
    PenStyle a;
    a.SetDefaults();
    a.kind = PenStyle::kOwnDashes;
    PenStyle b = a;
    a.dashes.Add(4);
    a.dashes.Add(2);
    b.dashes.Add(9);
    EXPECT_TRUE(a.Equals(b));
    const PenStyle copy = a;
    EXPECT_TRUE(copy.dashes.Equals(a.dashes));
    b.spare = 0.5;
    EXPECT_FALSE(a.Equals(b));
}

TEST(PenStyle, SetDefaultsKeepsSubStyleAndDashes)
{
    PenStyle pen;
    pen.subStyle = 5;
    pen.dashes.Add(3);
    pen.width = 4;
    // The width goes from 4 back to 0 while the sub-style and the dash stay, so a reused pen keeps
    // its old dashes until FreeDashes.
    pen.SetDefaults();
    EXPECT_EQ(5, pen.subStyle);
    EXPECT_EQ(1, pen.dashes.GetCount());
    EXPECT_EQ(0.0, pen.width);
    pen.FreeDashes();
    EXPECT_EQ(0, pen.dashes.GetCount());
}

TEST(FontStyle, SystemFontAndEqualityCoverEveryField)
{
    FontStyle system;
    system.SetSystem();
    EXPECT_EQ("System", system.face);
    EXPECT_EQ(8, system.width);
    EXPECT_EQ(16, system.height);
    FontStyle other = system;
    EXPECT_TRUE(other.Equals(system));
    other.face = "ＭＳ ゴシック";
    EXPECT_FALSE(other.Equals(system));
    // Restoring the face first leaves spare as the sole difference.
    other = system;
    other.spare = 1.0;
    EXPECT_FALSE(other.Equals(system));
}

TEST(TextPlacement, MergeMissingFillsOnlyUnsetCodes)
{
    TextPlacement centred;
    centred.SetCentred();

    // Enabled with one code chosen: kRight survives the merge and the other three codes come from
    // the centred placement.
    TextPlacement partial;
    partial.Enable();
    partial.horizontal = TextPlacement::kRight;
    partial.MergeMissing(centred);
    EXPECT_EQ(TextPlacement::kHorizontal, partial.direction);
    EXPECT_EQ(TextPlacement::kWrapped, partial.mode);
    EXPECT_EQ(TextPlacement::kCentre, partial.vertical);
    EXPECT_EQ(TextPlacement::kRight, partial.horizontal);

    TextPlacement disabled;
    disabled.vertical = TextPlacement::kBottom;
    disabled.MergeMissing(centred);
    EXPECT_EQ(1, disabled.enabled);
    EXPECT_EQ(TextPlacement::kCentre, disabled.vertical);  // a disabled one is replaced whole
    EXPECT_EQ(TextPlacement::kWrapped, disabled.mode);
}

TEST(TextPlacement, MergeFromADisabledPlacementChangesNothing)
{
    TextPlacement source;
    source.SetCentred();
    // The codes of SetCentred remain in the source; the cleared flag alone keeps them from being
    // merged.
    source.enabled = 0;
    TextPlacement target;  // disabled too
    target.MergeMissing(source);
    EXPECT_EQ(0, target.enabled);
    EXPECT_EQ(0, target.mode);
    EXPECT_EQ(0, target.horizontal);
}

}  // namespace

/*
 * Checks how the format a cell is drawn with is merged from its own format, its column's alignment
 * and a base format, and that setting one part of a range's format leaves the other parts alone.
 * Tests write through base formats, area alignments or ranges and read back with EffectiveFormat.
 * That call takes the row first, while a Rect starts with the column.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "support/TestSupport.h"
#include "ui/grid/GridRange.h"
#include "ui/grid/GridSheet.h"

using gridtest::Rgb3;

TEST(GridFormat, EffectiveFormatMergesOwnAreaAndBase)
{
    GridSheet sheet;
    sheet.BaseFormats()[GridSheet::kDataBase].fill.SetDefaults();
    sheet.BaseFormats()[GridSheet::kDataBase].fill.color = Rgb3(230, 230, 210);
    sheet.ColumnRange(2, 2, false).AreaAlignment().horizontal = TextPlacement::kRight;
    // This Rect is column 2, row 3, the cell read below as EffectiveFormat(3, 2).
    sheet.RangeOf(Rect{2, 3, 2, 3}, false).SetFillColor(Rgb3(255, 0, 0));

    // Cell (1, 1) has no own format and its column no alignment, so what it shows comes from the
    // base.
    const CellFormat plain = sheet.EffectiveFormat(1, 1);
    EXPECT_EQ(plain.fill.color, Rgb3(230, 230, 210));
    EXPECT_EQ(plain.alignment.horizontal, 0);
    EXPECT_TRUE(plain.font.enabled);
    const CellFormat column = sheet.EffectiveFormat(1, 2);
    EXPECT_EQ(column.alignment.horizontal, TextPlacement::kRight);
    // Parts merge one by one: the cell's own red fill hides the base fill, but its alignment still
    // comes from column 2.
    const CellFormat own = sheet.EffectiveFormat(3, 2);
    EXPECT_EQ(own.fill.color, Rgb3(255, 0, 0));
    EXPECT_EQ(own.alignment.horizontal, TextPlacement::kRight);
    // Headers take their own bases.
    EXPECT_EQ(sheet.EffectiveFormat(0, 4).alignment.mode, TextPlacement::kAutomatic);
    EXPECT_EQ(sheet.EffectiveFormat(4, 0).alignment.mode, TextPlacement::kNarrowed);
    // The fill given to the data base must not reach the header cells.
    EXPECT_FALSE(sheet.EffectiveFormat(0, 4).fill.enabled);
}

TEST(GridFormat, SummaryStatesAndUnchangedApplying)
{
    GridSheet sheet;
    sheet.RangeOf(Rect{1, 1, 1, 1}, false).SetFillColor(Rgb3(255, 0, 0));
    sheet.RangeOf(Rect{2, 1, 2, 1}, false).SetFillColor(Rgb3(0, 0, 255));
    GridRange both = sheet.RangeOf(Rect{1, 1, 2, 1}, true);
    FormatSummary summary = both.GetFormat();
    // State 2 marks a part in which the cells differ, 1 a part in which they agree. For the mixed
    // fill the summary still carries a colour, that of the first cell.
    EXPECT_EQ(summary.State(FormatSummary::kFill), 2);
    EXPECT_EQ(summary.State(FormatSummary::kTop), 1);
    EXPECT_EQ(summary.format.fill.color, Rgb3(255, 0, 0));
    // Applying what was summarised changes no cell.
    both.SetFormat(summary);
    // The summary holds red with state 2; were that red written to the whole range, the second
    // cell would lose its blue.
    EXPECT_EQ(sheet.EffectiveFormat(1, 2).fill.color, Rgb3(0, 0, 255));
}

// A list row: every column has its own alignment and no cell has an own format, so the
// summary meets one cell only. Setting the fill or a border must leave the alignments alone.
TEST(GridFormat, SettingOnePartLeavesTheOthersAsEachCellHadThem)
{
    GridSheet sheet;
    sheet.SetDataArea(10, 3);
    sheet.ColumnRange(1, 1, false).AreaAlignment().horizontal = TextPlacement::kLeft;
    sheet.ColumnRange(2, 2, false).AreaAlignment().horizontal = TextPlacement::kCentre;
    sheet.ColumnRange(3, 3, false).AreaAlignment().horizontal = TextPlacement::kRight;
    // This Rect is column 3, row 2. The cell gets a green of its own before the row is filled, so
    // that undoing has a colour to bring back in one cell and no fill at all in the others.
    sheet.RangeOf(Rect{3, 2, 3, 2}, false).SetFillColor(Rgb3(0, 200, 0));
    sheet.RowRange(2, 2, true).SetFillColor(Rgb3(200, 200, 200));
    sheet.RowRange(2, 2, true).SetBorder(Rgb3(0, 0, 255));
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        const CellFormat f = sheet.EffectiveFormat(2, c);
        // Left, centre and right are 1, 2 and 3, so each column's number is also its expected
        // alignment.
        EXPECT_EQ(f.alignment.horizontal, c);
        EXPECT_EQ(f.fill.color, Rgb3(200, 200, 200));
        EXPECT_TRUE(f.bottom.visible);
        EXPECT_EQ(f.bottom.color, Rgb3(0, 0, 255));
        // The border set on a row goes to the bottom of its cells, and their top stays off.
        EXPECT_FALSE(f.top.enabled);
    }
    // Each setter is one step.
    sheet.Undo();
    // The border was set last, so the first undo takes it away and leaves the grey fill for the
    // second.
    EXPECT_FALSE(sheet.EffectiveFormat(2, 2).bottom.enabled);
    EXPECT_EQ(sheet.EffectiveFormat(2, 2).fill.color, Rgb3(200, 200, 200));
    sheet.Undo();
    EXPECT_EQ(sheet.EffectiveFormat(2, 3).fill.color, Rgb3(0, 200, 0));
    EXPECT_FALSE(sheet.EffectiveFormat(2, 1).fill.enabled);
}

TEST(GridFormat, AlignmentAndBorderSetOnlyTheirOwnParts)
{
    GridSheet sheet;
    sheet.RangeOf(Rect{1, 1, 1, 1}, false).SetFillColor(Rgb3(255, 0, 0));
    // The range spans a red cell and one without a fill. Copying the first cell's whole format
    // over the range would turn the second red as well.
    sheet.RangeOf(Rect{1, 1, 2, 1}, false)
        .SetAlignment(TextPlacement::kBottom, TextPlacement::kRight);
    EXPECT_EQ(sheet.EffectiveFormat(1, 1).fill.color, Rgb3(255, 0, 0));
    EXPECT_FALSE(sheet.EffectiveFormat(1, 2).fill.enabled);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(sheet.EffectiveFormat(1, c).alignment.vertical, TextPlacement::kBottom);
        EXPECT_EQ(sheet.EffectiveFormat(1, c).alignment.horizontal, TextPlacement::kRight);
    }
}

/*
 * Pins down the rules of GridSheet: what an unset cell shows, which cells count for the used
 * extent, how undo steps are taken and dropped, how the selection and the first cell are limited,
 * and how a text source fills in for cells without text. Cells, row heights and column widths keep
 * their own logs but share one step counter, so a single Undo or Redo acts on all three. Writes
 * take either a flag that says whether to record a step or a step number obtained from NewStep.
 * Cell arguments come as row, then column, whereas Point and Rect put the column first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "foundation/system/Clipboard.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/grid/GridRange.h"
#include "ui/grid/GridSheet.h"

using gridtest::Fill;
using gridtest::Texts;

TEST(GridSheet, DisplayTextsNumberEmptyHeaderCells)
{
    GridSheet sheet;
    sheet.SetCellTextAt(0, 2, "棋戦", false);
    sheet.SetCellTextAt(4, 0, "甲", false);
    sheet.SetCellTextAt(3, 3, "", false);
    // Display and stored text differ only for header cells without a text: (0, 3) shows "3" and
    // (7, 0) shows "7", while GetCellText stays empty. The corner, unset data cells and a row
    // below zero show nothing.
    struct Case {
        int row, column;
        std::string display, text;
    } cases[] = {
        {0, 3, "3", ""},    {7, 0, "7", ""}, {0, 0, "", ""}, {0, 2, "棋戦", "棋戦"},
        {4, 0, "甲", "甲"}, {3, 3, "", ""},  {5, 5, "", ""}, {-1, 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_SJIS_EQ(c.display, sheet.GetDisplayText(c.row, c.column));
        EXPECT_SJIS_EQ(c.text, sheet.GetCellText(c.row, c.column));
    }
    // Both cells read as "", but the kind tells a stored empty text from a cell that was not
    // written.
    EXPECT_EQ(sheet.GetCellValue(3, 3).kind, CellValue::kText);
    EXPECT_EQ(sheet.GetCellValue(5, 5).kind, CellValue::kEmpty);
}

TEST(GridSheet, UsedExtentCountsEmptyTextsAndFormatsButNotHeaders)
{
    // The last case takes its column from one cell and its row from another: (2, 7) and (9, 1)
    // give column 7 and row 9, although nothing is stored where those two meet.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> writes;  // (row, column) of an empty text
        Point extent;
    } cases[] = {
        {"empty", {}, Point{0, 0}},
        {"the header row does not count", {{0, 9}}, Point{0, 0}},
        {"a row label counts for its row", {{0, 9}, {12, 0}}, Point{0, 12}},
        {"empty text counts", {{3, 4}}, Point{4, 3}},
        {"highest of each", {{2, 7}, {9, 1}}, Point{7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridSheet sheet;
        for (auto [row, column] : c.writes) {
            sheet.SetCellTextAt(row, column, "", false);
        }
        EXPECT_EQ(sheet.UsedExtent(), c.extent);
    }
    GridSheet formatted;
    // A format is enough without any text, even when the colour is a default-constructed one.
    formatted.RangeOf(Rect{5, 6, 5, 6}, false).SetFillColor(Color{});
    EXPECT_EQ(formatted.UsedExtent(), (Point{5, 6}));
}

TEST(GridSheet, WritesBelowZeroChangeNothing)
{
    GridSheet sheet;
    sheet.SetCellTextAt(-1, 3, "x", true);
    sheet.SetCellTextAt(2, -4, "x", true);
    EXPECT_EQ(sheet.UsedExtent(), (Point{0, 0}));
    // The extent can stay at zero although something was written, as it does for the header row,
    // so the stored rows are counted too.
    EXPECT_EQ(sheet.StoredRowCount(), 0);
}

TEST(GridSheet, StepsUndoRedoAndTruncate)
{
    GridSheet sheet;
    sheet.SetCellTextAt(1, 1, "a", false);  // unrecorded: never undone
    sheet.SetCellTextAt(1, 1, "b", true);
    sheet.SetCellTextAt(1, 1, "c", true);
    EXPECT_EQ(sheet.CurrentStep(), 2);
    sheet.Undo();
    EXPECT_SJIS_EQ("b", sheet.GetCellText(1, 1));
    sheet.Undo();
    EXPECT_SJIS_EQ("a", sheet.GetCellText(1, 1));
    sheet.Undo();  // at step 0 nothing happens
    EXPECT_SJIS_EQ("a", sheet.GetCellText(1, 1));
    sheet.Redo();
    EXPECT_SJIS_EQ("b", sheet.GetCellText(1, 1));
    EXPECT_TRUE(sheet.CanRedo());
    sheet.SetCellTextAt(2, 2, "d", true);  // drops the undone step
    EXPECT_FALSE(sheet.CanRedo());
    // The new write takes number 2 in place of the dropped "c", so the last step is still 2 and
    // the Redo below has nothing to bring back.
    EXPECT_EQ(sheet.LastStep(), 2);
    sheet.Redo();
    EXPECT_SJIS_EQ("b", sheet.GetCellText(1, 1));
    // The two undos pass through "d" and then "b", ending at the unrecorded "a", which is the
    // state at step 0.
    sheet.Undo();
    sheet.Undo();
    EXPECT_SJIS_EQ("", sheet.GetCellText(2, 2));
    EXPECT_SJIS_EQ("a", sheet.GetCellText(1, 1));
}

TEST(GridSheet, ResetAndClearUndoForgetTheSteps)
{
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "clear undo");
        GridSheet sheet;
        sheet.SetCellTextAt(1, 1, "a", true);
        sheet.SetColumnWidths(2, 2, 99, true);
        // Leaves one step on either side, the text done and the width undone, so CanUndo and
        // CanRedo would both be true without the clearing below.
        sheet.Undo();
        if (reset) {
            sheet.Reset(true);
        } else {
            sheet.ClearUndo();
        }
        EXPECT_FALSE(sheet.CanUndo());
        EXPECT_FALSE(sheet.CanRedo());
        sheet.Redo();
        // ClearUndo drops the steps and keeps "a", while Reset empties the cells as well. The
        // width is 60 either way: 99 was undone earlier and must not return through Redo.
        EXPECT_SJIS_EQ(reset ? "" : "a", sheet.GetCellText(1, 1));
        EXPECT_EQ(sheet.ColumnWidths().SizeOf(2), 60);
    }
}

TEST(GridSheet, ThreeLogsShareTheSteps)
{
    GridSheet sheet;
    // One step number handed to three writers makes their changes a single unit of undo. The
    // height of row 5 then gets a step of its own, so the first Undo takes back that height alone.
    const int step = sheet.NewStep(true);
    sheet.SetCellText(3, 3, "x", step);
    sheet.RowHeights().SetRange(3, 3, 35, step);
    sheet.ColumnWidths().SetRange(3, 4, 90, step);
    sheet.SetRowHeights(5, 5, 8, true);
    sheet.Undo();
    EXPECT_EQ(sheet.RowHeights().SizeOf(5), 20);
    EXPECT_SJIS_EQ("x", sheet.GetCellText(3, 3));
    sheet.Undo();
    EXPECT_SJIS_EQ("", sheet.GetCellText(3, 3));
    EXPECT_EQ(sheet.RowHeights().SizeOf(3), 20);
    EXPECT_EQ(sheet.ColumnWidths().SizeOf(4), 60);
    sheet.Redo();
    EXPECT_EQ(sheet.RowHeights().SizeOf(3), 35);
    EXPECT_EQ(sheet.ColumnWidths().SizeOf(4), 90);
    EXPECT_SJIS_EQ("x", sheet.GetCellText(3, 3));
    // A new step after undoing truncates every log.
    sheet.Undo();
    // Only a cell is written, but it is step 1 again. Entries of the old step 1 left in the height
    // or width log would be replayed together with it.
    sheet.SetCellTextAt(9, 9, "y", true);
    sheet.Redo();
    EXPECT_EQ(sheet.ColumnWidths().SizeOf(4), 60);
    EXPECT_EQ(sheet.RowHeights().log.GetCount(), 0);
}

TEST(GridSheet, SelectionRules)
{
    GridSheet sheet;
    sheet.SetDataArea(10, 5);
    // The cases run in order on one sheet, each starting from the selection the one before left. A
    // refused call changes nothing, so the first four keep the -1 of no selection.
    struct Case {
        int row, column;
        bool extend, wholeRow, ok;
        Rect after;
    } cases[] = {
        {0, 2, false, false, false, Rect{-1, -1, -1, -1}},
        {3, 0, false, false, false, Rect{-1, -1, -1, -1}},
        {11, 1, false, false, false, Rect{-1, -1, -1, -1}},
        {3, 6, false, false, false, Rect{-1, -1, -1, -1}},
        {3, 2, false, false, true, Rect{2, 3, 2, 3}},
        {5, 4, true, false, true, Rect{2, 3, 4, 5}},
        {7, 0, false, true, true, Rect{0, 7, 5, 7}},
        {9, 0, true, true, true, Rect{0, 7, 5, 9}},
    };
    // Extending keeps the anchor: from row 3, column 2 to row 5, column 4 gives Rect{2, 3, 4, 5}.
    // A whole row runs from header column 0 to the last column, 5, and column 0 is accepted only
    // in that mode.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(sheet.SetSelection(c.row, c.column, c.extend, c.wholeRow), c.ok);
        EXPECT_EQ(sheet.View().selection, c.after);
    }
    // The anchor stays in row 7, where the whole-row selection began. SelectionCells leaves out
    // the header column, so its left side is 1 instead of 0.
    EXPECT_EQ(sheet.CurrentCell(), (Point{0, 7}));
    EXPECT_EQ(sheet.SelectionCells(), (Rect{1, 7, 5, 9}));
}

TEST(GridSheet, FirstCellIsPushedPastTheFrozenArea)
{
    GridSheet sheet;
    sheet.View().frozen = Rect{1, 1, 2, 3};
    EXPECT_FALSE(sheet.SetFirstCell(Point{1, 1}));  // unchanged
    // Columns 1 to 2 and rows 1 to 3 are frozen, so the requested column 2 becomes 3 and row 2
    // becomes 4.
    EXPECT_TRUE(sheet.SetFirstCell(Point{2, 2}));
    EXPECT_EQ(sheet.View().firstCell, (Point{3, 4}));
}

TEST(GridSheet, TextSourceFillsDataCellsWithoutStoredValues)
{
    GridSheet sheet;
    sheet.SetDataArea(100000, 3);
    sheet.SetCellTextAt(0, 1, "日付", false);
    sheet.SetCellTextAt(2, 2, "本因坊", false);
    sheet.SetCellTextAt(3, 3, "", false);
    sheet.RangeOf(Rect{1, 4, 1, 4}, false).SetFillColor(Color{});
    int asked = 0;
    sheet.SetTextSource([&](int row, int column) {
        ++asked;
        // Row 5 answers with an empty string, which must come out differently from a stored empty
        // text.
        return row == 5 ? std::string() : std::to_string(row) + "-" + std::to_string(column);
    });
    // A stored text wins over the source even when empty, as (3, 3) shows, but a format alone does
    // not: (4, 1) still gets "4-1". An empty answer from the source gives kEmpty. Header cells and
    // cells outside the 100000 by 3 area get nothing from it.
    struct Case {
        int row, column;
        std::string display;
        int kind;
    } cases[] = {
        {1, 1, "1-1", CellValue::kText},    {100000, 3, "100000-3", CellValue::kText},
        {2, 2, "本因坊", CellValue::kText}, {3, 3, "", CellValue::kText},
        {4, 1, "4-1", CellValue::kText},    {5, 1, "", CellValue::kEmpty},
        {0, 1, "日付", CellValue::kText},   {0, 2, "2", CellValue::kEmpty},
        {6, 0, "6", CellValue::kEmpty},     {100001, 1, "", CellValue::kEmpty},
        {1, 4, "", CellValue::kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_SJIS_EQ(c.display, sheet.GetDisplayText(c.row, c.column));
        EXPECT_EQ(sheet.GetCellValue(c.row, c.column).kind, c.kind);
    }
    // Column 3 comes from the stored empty text and row 4 from the format. Texts of the source do
    // not count, or the row would be 100000.
    EXPECT_EQ(sheet.UsedExtent(), (Point{3, 4}));

    // Only the cells in view are asked for, however long the list.
    asked = 0;
    GridLayout layout;
    sheet.BuildLayout(Rect{0, 0, 400, 200}, layout);
    EXPECT_GT(asked, 0);
    // Rows are 20 pixels high, so at most ten data rows show below the header, with three columns
    // each. More than 30 calls would mean asking for hidden cells or asking twice.
    EXPECT_LE(asked, 3 * 10);

    // Reset also has to let go of the source: with a data area set again, (1, 1) is empty instead
    // of "1-1".
    sheet.Reset(true);
    sheet.SetDataArea(10, 3);
    EXPECT_EQ(sheet.GetCellValue(1, 1).kind, CellValue::kEmpty);
}

/*
 * Checks how rows keep their sizes and how inserting, deleting and moving rows carry texts,
 * formats and heights along, both forwards and through undo and redo. The first tests drive a
 * SizeMap directly; the later ones go through a GridSheet and read its row heights back from the
 * same kind of map. Starting cells written with a false last argument are not recorded, so an Undo
 * takes back the row operation and not the setup. Expected contents are compact strings in which
 * "/" separates rows and "," separates columns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "support/TestSupport.h"
#include "ui/grid/GridRange.h"
#include "ui/grid/GridSheet.h"
#include "ui/grid/SizeMap.h"

using gridtest::Fill;
using gridtest::Texts;

namespace {

// Both ends are included. Sizes come from SizeOf, so a run without a size of its own is compared
// as the default it stands for.
std::vector<int> Sizes(const SizeMap& map, int first, int last)
{
    std::vector<int> sizes;
    for (int i = first; i <= last; ++i) {
        sizes.push_back(map.SizeOf(i));
    }
    return sizes;
}

}  // namespace

TEST(SizeMap, RunsAndTheirQueries)
{
    SizeMap map;
    map.Reset(60, 30);
    map.SetRange(3, 5, 40, 1);
    // A run holds from its index up to the next run, and -1 stands for the default. Rows 3 to 5
    // therefore need a second run at 6, which returns the rest of the axis to 60.
    EXPECT_EQ(map.runs, (std::vector<SizeMap::Run>{{3, 40}, {6, -1}}));
    EXPECT_EQ(Sizes(map, 0, 7), (std::vector<int>{30, 60, 60, 40, 40, 40, 60, 60}));
    EXPECT_EQ(map.SumRange(2, 4), 140);
    struct Case {
        int last, available, first;
    } fitting[] = {{5, 120, 3}, {5, 119, 4}, {5, 10, 5}, {5, 1000, 1}, {1, 60, 1}};
    // The search goes back from `last`: three rows of 40 fill 120 exactly, so row 3 still fits,
    // and one pixel less gives row 4. With 10 pixels not even row 5 fits, yet it is returned. With
    // 1000 the search ends at row 1 and leaves out the header.
    for (const Case& c : fitting) {
        SCOPED_TRACE(testing::Message() << c.last << " in " << c.available);
        EXPECT_EQ(map.FirstFitting(c.last, c.available), c.first);
    }
    EXPECT_EQ(map.LastFitting(3, 120, 100), 5);
    EXPECT_EQ(map.LastFitting(3, 119, 100), 4);
    // FirstFitting falls back to its starting row, but this gives 0 when that row does not fit.
    // The next case is stopped by the limit of 4, not by the pixels.
    EXPECT_EQ(map.LastFitting(3, 39, 100), 0);
    EXPECT_EQ(map.LastFitting(3, 1000, 4), 4);
    map.Undo(1);  // the runs stay, every size is the default again
    EXPECT_EQ(map.runs, (std::vector<SizeMap::Run>{{3, -1}, {6, -1}}));
    EXPECT_EQ(Sizes(map, 1, 7), std::vector<int>(7, 60));
}

TEST(SizeMap, EntriesOfAnAxis)
{
    SizeMap map;
    map.Reset(20, 20);
    LayoutEntries entries;
    // Header, row 1 and row 2 cut off in 50 pixels.
    EXPECT_EQ(map.BuildEntries(AxisData{true, 0, 0, 1, 100}, 50, entries), 3);
    // Entries are counted from 1, so the third is row 2, after the header at 0 and row 1 at 20.
    EXPECT_EQ(entries[3].index, 2);
    EXPECT_EQ(entries[3].position, 40);
    // Frozen rows 1..2 and the first scrolled row 10.
    map.BuildEntries(AxisData{true, 1, 2, 10, 100}, 100, entries);
    // Packs index and fixed flag into one number: 21 is row 2, fixed, and 100 is row 10, scrolled.
    // The header comes out as 0, so its flag is not set. Five entries of 20 pixels fill the 100
    // exactly.
    std::vector<int> indexes;
    for (const LayoutEntry& e : entries) {
        indexes.push_back(e.index * 10 + e.fixed);
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 11, 21, 100, 110}));
    // Only as many rows as the data area has.
    EXPECT_EQ(map.BuildEntries(AxisData{false, 0, 0, 1, 2}, 500, entries), 2);
}

TEST(GridRows, InsertRefusesToPushDataOutOfTheArea)
{
    GridSheet sheet;
    sheet.SetDataArea(10, 4);
    for (int r = 1; r <= 8; ++r) {
        sheet.SetCellTextAt(r, 1, std::to_string(r), false);
    }
    sheet.SetRowHeights(3, 3, 33, false);
    // The arguments are the first and last new row, so 3 to 5 means three rows and would push row
    // 8 to 11, outside the ten. Two rows bring it to exactly 10, which is accepted.
    EXPECT_FALSE(sheet.InsertRows(3, 5, true));
    EXPECT_EQ(sheet.CurrentStep(), 0);
    EXPECT_TRUE(sheet.InsertRows(3, 4, true));
    EXPECT_SJIS_EQ("1/2///3/4/5/6/7/8", Texts(sheet, Rect{1, 1, 1, 10}));
    // The 33 of row 3 travels with its text to row 5, and the two new rows take the default of 20.
    EXPECT_EQ(Sizes(sheet.RowHeights(), 2, 6), (std::vector<int>{20, 20, 20, 33, 20}));
    sheet.Undo();
    EXPECT_SJIS_EQ("1/2/3/4/5/6/7/8//", Texts(sheet, Rect{1, 1, 1, 10}));
    EXPECT_EQ(Sizes(sheet.RowHeights(), 2, 4), (std::vector<int>{20, 33, 20}));
    sheet.Redo();
    EXPECT_SJIS_EQ("1/2///3/4/5/6/7/8", Texts(sheet, Rect{1, 1, 1, 10}));
}

TEST(GridRows, DeleteAndUndoBringBackTextsFormatsAndHeights)
{
    GridSheet sheet;
    sheet.SetDataArea(20, 3);
    for (int r = 1; r <= 9; ++r) {
        sheet.SetCellTextAt(r, 2, std::to_string(r), false);
    }
    sheet.RangeOf(Rect{1, 5, 3, 5}, false).SetFillColor(gridtest::Rgb3(200, 0, 0));
    sheet.SetRowHeights(2, 2, 25, false);
    sheet.SetRowHeights(5, 5, 50, false);
    sheet.SetRowHeights(6, 9, 66, false);  // a run from inside the block covers rows 7 to 9
    // Twelve rows are read because three go: the nine compared after the deletion are the old rows
    // 1 to 3 and 7 to 12. Index 0 is row 1, so before[6] is row 7.
    const std::vector<int> before = Sizes(sheet.RowHeights(), 1, 12);
    const std::string texts = Texts(sheet, Rect{2, 1, 2, 10});
    const CellFormat fill5 = sheet.EffectiveFormat(5, 3);

    sheet.SetSelection(5, 1, false, false);
    sheet.RowRange(4, 6, true).DeleteRows();
    EXPECT_SJIS_EQ("1/2/3/7/8/9////", Texts(sheet, Rect{2, 1, 2, 10}));
    const std::vector<int> after = Sizes(sheet.RowHeights(), 1, 9);
    EXPECT_EQ(after, (std::vector<int>{before[0], before[1], before[2], before[6], before[7],
                                       before[8], before[9], before[10], before[11]}));
    sheet.Undo();
    EXPECT_SJIS_EQ(texts, Texts(sheet, Rect{2, 1, 2, 10}));
    EXPECT_EQ(Sizes(sheet.RowHeights(), 1, 12), before);
    // Row 5 lay inside the deleted block, so its fill can only come back from what the deletion
    // recorded.
    EXPECT_TRUE(sheet.EffectiveFormat(5, 3).Equals(fill5));
    sheet.Redo();
    EXPECT_SJIS_EQ("1/2/3/7/8/9////", Texts(sheet, Rect{2, 1, 2, 10}));
}

TEST(GridRows, DeleteNeedsWholeRows)
{
    GridSheet sheet;
    Fill(sheet, 1, 1, {"a", "b"});
    // Five cells of row 1 are not a whole row, so nothing is deleted and "b" does not shift up.
    sheet.RangeOf(Rect{1, 1, 5, 1}, true).DeleteRows();
    EXPECT_SJIS_EQ("a/b", Texts(sheet, Rect{1, 1, 1, 2}));
    EXPECT_EQ(sheet.CurrentStep(), 1);  // the step stays, empty
}

TEST(GridRows, MoveUpAndDownSwapRowsWithTheSelection)
{
    GridSheet sheet;
    sheet.SetDataArea(4, 3);
    sheet.SetCellTextAt(0, 1, "題", false);
    Fill(sheet, 1, 1, {"a,1", "b,2", "c,3", "d,4"});
    sheet.SetRowHeights(2, 2, 31, false);
    sheet.SetSelection(2, 1, false, false);
    // Moving rows 2 and 3 up carries row 1 below them, to row 3. The selection follows its text
    // from row 2 to row 1, while the 31 pixels remain with position 2.
    sheet.RowRange(2, 3, true).MoveUp();
    EXPECT_SJIS_EQ("題,/b,2/c,3/a,1/d,4", Texts(sheet, Rect{1, 0, 2, 4}));
    EXPECT_EQ(sheet.View().selection, (Rect{1, 1, 1, 1}));
    EXPECT_EQ(sheet.RowHeights().SizeOf(2), 31);  // heights stay
    sheet.Undo();
    EXPECT_SJIS_EQ("題,/a,1/b,2/c,3/d,4", Texts(sheet, Rect{1, 0, 2, 4}));
    sheet.RowRange(3, 3, true).MoveDown();
    EXPECT_SJIS_EQ("a,1/b,2/d,4/c,3", Texts(sheet, Rect{1, 1, 2, 4}));

    // At the first and at the last data row nothing moves and no step is taken.
    const int steps = sheet.CurrentStep();
    // Row 1 cannot change places with the header, and row 4 is the last of the data area.
    // Recording is asked for, yet a step taken here would give the user an undo without any
    // effect.
    sheet.RowRange(1, 2, true).MoveUp();
    sheet.RowRange(4, 4, true).MoveDown();
    EXPECT_SJIS_EQ("題,/a,1/b,2/d,4/c,3", Texts(sheet, Rect{1, 0, 2, 4}));
    EXPECT_EQ(sheet.CurrentStep(), steps);
}

TEST(GridRows, SwappingWithAMissingCellRemovesIt)
{
    GridSheet sheet;
    sheet.SetCellTextAt(1, 1, "a", false);
    sheet.SetCellTextAt(2, 2, "b", false);
    // In each column only one of the two rows has a stored cell, so the swap must move that cell
    // and leave nothing at its old place.
    sheet.RowRange(2, 2, true).MoveUp();
    EXPECT_SJIS_EQ(",b/a,", Texts(sheet, Rect{1, 1, 2, 2}));
    EXPECT_EQ(sheet.UsedExtent(), (Point{2, 2}));
    sheet.Undo();
    EXPECT_SJIS_EQ("a,/,b", Texts(sheet, Rect{1, 1, 2, 2}));
}

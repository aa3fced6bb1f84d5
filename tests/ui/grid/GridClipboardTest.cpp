/*
 * Copies, pastes and undoes cells of a grid sheet through the clipboard, with no window. Tests put
 * text into the sheet or the clipboard, select a range, run the command and read the cells back as
 * one string, with commas between columns and slashes between rows. A paste is recorded as several
 * undo steps, so the step count and the cells after each undo are checked as well. A refused paste
 * shows up as an entry in the message box log.
 */
#include <string>

#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "foundation/system/Clipboard.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/grid/GridSheet.h"

using gridtest::Fill;
using gridtest::Texts;

namespace {

class GridClipboard : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        Clipboard::SetProvider(nullptr);
        sheet.SetDataArea(8, 6);
    }

    // The first call sets one corner and the second extends the selection to the opposite one, so
    // a Rect whose right or bottom is the smaller number selects leftward or upward. Rect holds
    // columns in left and right, rows in top and bottom.
    void Select(const Rect& r)
    {
        sheet.SetSelection(r.top, r.left, false, false);
        sheet.SetSelection(r.bottom, r.right, true, false);
    }

    GridSheet sheet;
};

}  // namespace

TEST_F(GridClipboard, CopyJoinsCellsWithTabsAndRowsWithCrLf)
{
    // The last string ends in a comma, which gives an empty second cell; the copy must keep it as
    // a closing tab.
    Fill(sheet, 1, 1, {"a,b", "c,d", "本因坊,"});
    Select(Rect{2, 3, 1, 1});  // selected upward and leftward
    sheet.Copy(nullptr);
    EXPECT_SJIS_EQ("a\tb\r\nc\td\r\n本因坊\t", Clipboard::GetText(nullptr));
    // With -1 in all four corners nothing is selected, and the copy must leave no text rather than
    // the block copied before.
    sheet.View().selection = Rect{-1, -1, -1, -1};
    sheet.Copy(nullptr);
    EXPECT_SJIS_EQ("", Clipboard::GetText(nullptr));
}

TEST_F(GridClipboard, PasteTilesAndRefuses)
{
    struct Case {
        const char* name;
        std::string clip;
        Rect selection;
        std::string after;  // rows 1..5, columns 1..4
        // A paste that goes through takes one step more than the tiles it writes: six single cells
        // make 7, one block makes 2. A refused or empty paste takes none.
        int steps;          // recorded steps taken
        const char* refusal;
    } cases[] = {
        {"one cell fills the selection", "x", Rect{1, 1, 2, 3}, "x,x,,/x,x,,/x,x,,/,,,/,,,", 7,
         nullptr},
        {"block on one cell is written once", "a\tb\tc\r\nd\te\tf", Rect{2, 2, 2, 2},
         ",,,/,a,b,c/,d,e,f/,,,/,,,", 2, nullptr},
        {"block twice down", "a\tb\tc", Rect{1, 1, 3, 4}, "a,b,c,/a,b,c,/a,b,c,/a,b,c,/,,,", 5,
         nullptr},
        {"rows that cannot tile", "a\tb\tc\r\nd\te\tf", Rect{1, 1, 3, 4}, ",,,/,,,/,,,/,,,/,,,", 0,
         "範囲設定が間違っています"},
        {"beyond the data area", "a\tb\tc", Rect{5, 1, 5, 1}, ",,,/,,,/,,,/,,,/,,,", 0,
         "貼付範囲がデータ範囲を超えています"},
        // A copied block whose first row ends in an empty cell keeps every cell.
        {"short first row", "a\t\r\nc\td", Rect{1, 1, 1, 1}, "a,,,/c,d,,/,,,/,,,/,,,", 2, nullptr},
        {"empty clipboard", "", Rect{1, 1, 1, 1}, ",,,/,,,/,,,/,,,/,,,", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the step count are compared as totals, so both must start afresh for each
        // case.
        TestHooks::Reset();
        sheet.Reset(true);
        sheet.SetDataArea(8, 6);
        Clipboard::PutText(nullptr, c.clip);
        Select(c.selection);
        sheet.Paste(nullptr);
        EXPECT_SJIS_EQ(c.after, Texts(sheet, Rect{1, 1, 4, 5}));
        EXPECT_EQ(sheet.CurrentStep(), c.steps);
        const auto& log = TestHooks::MessageBoxLog();
        ASSERT_EQ(log.size(), c.refusal != nullptr ? 1u : 0u);
        if (c.refusal != nullptr) {
            EXPECT_SJIS_EQ(c.refusal, log[0].text);
        }
        // Undoing just the recorded steps must empty the cells again, which fails if a paste
        // writes anything it does not record.
        for (int i = 0; i < c.steps; ++i) {
            sheet.Undo();
        }
        EXPECT_SJIS_EQ(",,,/,,,/,,,/,,,/,,,", Texts(sheet, Rect{1, 1, 4, 5}));
    }
}

TEST_F(GridClipboard, UndoingAPasteGoesTileByTile)
{
    Fill(sheet, 1, 1, {"p,q,r"});
    Clipboard::PutText(nullptr, "x");
    // Three tiles take four undos: the first three take the tiles back from the last to the first
    // and leave the first cell empty, and the fourth brings back p.
    Select(Rect{1, 1, 3, 1});
    sheet.Paste(nullptr);
    EXPECT_SJIS_EQ("x,x,x", Texts(sheet, Rect{1, 1, 3, 1}));
    sheet.Undo();
    EXPECT_SJIS_EQ("x,x,r", Texts(sheet, Rect{1, 1, 3, 1}));
    sheet.Undo();
    sheet.Undo();
    EXPECT_SJIS_EQ(",q,r", Texts(sheet, Rect{1, 1, 3, 1}));
    sheet.Undo();
    EXPECT_SJIS_EQ("p,q,r", Texts(sheet, Rect{1, 1, 3, 1}));
}

TEST_F(GridClipboard, AWholeRowSelectionLeavesTheRowLabelsAlone)
{
    sheet.SetCellTextAt(2, 0, "甲", false);
    Fill(sheet, 2, 1, {"a,b"});
    // Selecting from column 0 takes in the whole row, yet the copy starts at column 1: six data
    // cells, so five tabs. Pasting and clearing keep to the same six cells.
    sheet.SetSelection(2, 0, false, true);
    sheet.Copy(nullptr);
    EXPECT_SJIS_EQ("a\tb\t\t\t\t", Clipboard::GetText(nullptr));
    Clipboard::PutText(nullptr, "z");
    sheet.Paste(nullptr);
    EXPECT_SJIS_EQ("甲,z,z,z,z,z,z", Texts(sheet, Rect{0, 2, 6, 2}));
    sheet.ClearSelection(true);
    EXPECT_SJIS_EQ("甲,,,,,,", Texts(sheet, Rect{0, 2, 6, 2}));
}

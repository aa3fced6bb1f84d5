/*
 * Shows a set of symbols in a grid dialog and checks both what is picked and what is written back
 * to the set. The dialog works on the fixture's set through a pointer, so a test reads the picked
 * mark from the dialog and edited rows or colour from the set. Scripts run inside DoModal and use
 * the fixture's helpers, which pump events after every click so that the next step sees its
 * effect. Picking a symbol and changing the set are separate results: the set can change with no
 * symbol chosen, and even after Cancel.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/pickers/SymbolSelectDialog.h"
#include "formats/collection/SymbolSet.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/GridCellSupport.h"
#include "support/TestSupport.h"

namespace {

class SymbolSelect : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        symbols.rows.Clear();
        // Rows of 3, 2 and 4 symbols: the grid becomes as wide as the longest, and the shorter
        // rows end in empty cells.
        for (const char* row : {"Ａ,Ｂ,Ｃ", "ア,イ", "○,●,△,▲"}) {
            StringArray cells;
            cells.SplitByChar(row, ',');
            symbols.rows.Add(cells);
        }
        symbols.color = static_cast<int>(MakeRgb(10, 20, 30));
        dialog.symbols = &symbols;
    }

    void Run(const std::function<void(SymbolSelectDialog&)>& script)
    {
        // The script gets the fixture's own dialog, already of the right type, so the hook's
        // Dialog reference needs no cast.
        TestHooks::OnDialogOpen(SymbolSelectDialog::kResourceId, [&](Dialog&) { script(dialog); });
        dialog.DoModal();
    }

    void Press(int id)
    {
        TestHooks::ClickItem(dialog, id);
        TestHooks::PumpEvents();
    }

    // Takes row and column counted from 1 and clicks the middle of the cell, well away from the
    // grid lines.
    void ClickCell(int row, int column)
    {
        const Rect r = dialog.grid.view.CellRect(row, column);
        TestHooks::ClickAt(dialog.grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        TestHooks::PumpEvents();
    }

    SymbolSet symbols;
    SymbolSelectDialog dialog;
};

}  // namespace

TEST_F(SymbolSelect, OkWithACellReturnsItsSymbolInTheSetsColour)
{
    Run([&](SymbolSelectDialog& d) {
        // The point holds columns in x and rows in y: 4 across, 3 down. GetCellText below takes
        // the row first.
        EXPECT_EQ(d.grid.sheet->DataArea(), (Point{4, 3}));
        EXPECT_SJIS_EQ("▲", d.grid.GetCellText(3, 4));
        EXPECT_EQ(d.grid.sheet->BaseFormats()[GridSheet::kDataBase].fill.color.value,
                  MakeRgb(230, 200, 120));
        EXPECT_EQ(d.grid.sheet->BaseFormats()[GridSheet::kDataBase].font.color.value,
                  MakeRgb(10, 20, 30));
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-symbol-select.png"));
        ClickCell(3, 2);
        Press(DialogResult::Ok);
    });
    EXPECT_EQ(dialog.markChosen, 1);
    EXPECT_SJIS_EQ("●", dialog.mark.text);
    EXPECT_EQ(dialog.mark.colour, static_cast<int>(MakeRgb(10, 20, 30)));
    // The rows are written back padded to the grid's width.
    ASSERT_EQ(symbols.rows.GetCount(), 3);
    // This row was filled with two symbols, "ア" and "イ"; two empty cells make up the rest.
    EXPECT_EQ(symbols.rows[2].GetCount(), 4);
    EXPECT_SJIS_EQ("イ", symbols.rows.Cell(2, 2));
}

// Each symbol stands in the middle of its cell, about as far from the line above as from the
// line below (letters such as Ａ leave the descenders' room below them free), and from the left
// line as from the right.
TEST_F(SymbolSelect, EachSymbolStandsInTheMiddleOfItsCell)
{
    Run([&](SymbolSelectDialog& d) {
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-symbol-select-cells.png"));
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 4; ++c) {
                // The padding cells, such as row 1, column 4, have nothing to measure.
                if (d.grid.GetCellText(r, c).empty()) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
                const testsupport::TextMargins m = testsupport::CellTextMargins(d.grid, r, c);
                // A negative margin means that nothing drawn was found in the cell, which would
                // make the comparisons below meaningless.
                ASSERT_GE(m.above, 0) << "no symbol shown";
                EXPECT_LE(std::abs(m.above - m.below), 3) << m.above << " above, " << m.below;
                EXPECT_LE(std::abs(m.left - m.right), 2) << m.left << " left, " << m.right;
            }
        }
        Press(DialogResult::Cancel);
    });
}

TEST_F(SymbolSelect, OkWithoutACellChoosesNothingButKeepsTypedCells)
{
    Run([&](SymbolSelectDialog& d) {
        // Row 2 holds two symbols, so this is one of its empty cells.
        ClickCell(2, 3);
        TestHooks::CommitInputMethodText(d.grid, "ウ");
        TestHooks::PumpEvents();
        // The text has to leave the editor before the view is reset. Resetting then clears the
        // current cell, and (0, 0) means none, which is the state this test needs at OK.
        d.grid.CommitEdit(true);
        d.grid.ResetView();
        EXPECT_EQ(d.grid.CurrentCell(), (Point{0, 0}));
        Press(DialogResult::Ok);
    });
    EXPECT_EQ(dialog.markChosen, 0);
    EXPECT_SJIS_EQ("ウ", symbols.rows.Cell(2, 3));
}

TEST_F(SymbolSelect, ColourAndResetTakeEffectAtOnceEvenWhenCancelled)
{
    // Queued before the press that opens the colour dialog.
    TestHooks::AnswerColorDialogs({MakeRgb(200, 0, 0)});
    Run([&](SymbolSelectDialog& d) {
        Press(SymbolSelectDialog::kColourId);
        EXPECT_EQ(d.grid.sheet->BaseFormats()[GridSheet::kDataBase].font.color.value,
                  MakeRgb(200, 0, 0));
        Press(DialogResult::Cancel);
    });
    EXPECT_EQ(symbols.color, static_cast<int>(MakeRgb(200, 0, 0)));
    EXPECT_EQ(symbols.rows.GetCount(), 3);

    SymbolSelectDialog again;
    again.symbols = &symbols;
    // Replaces the default fill checked in the first test, while the font colour still comes from
    // the set.
    again.gridColour.Set(1, 2, 3);
    TestHooks::OnDialogOpen(SymbolSelectDialog::kResourceId, [&](Dialog& d) {
        EXPECT_EQ(again.grid.sheet->BaseFormats()[GridSheet::kDataBase].fill.color.value,
                  MakeRgb(1, 2, 3));
        TestHooks::ClickItem(d, SymbolSelectDialog::kResetId);
        TestHooks::PumpEvents();
        EXPECT_SJIS_EQ("Ａ", again.grid.GetCellText(1, 1));
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    again.DoModal();
    // A fresh set of defaults serves as the yardstick for the row count, one sample cell and the
    // colour, which the first dialog had turned to red.
    SymbolSet defaults;
    defaults.SetDefaults();
    EXPECT_EQ(symbols.rows.GetCount(), defaults.rows.GetCount());
    EXPECT_SJIS_EQ(defaults.rows.Cell(3, 2), symbols.rows.Cell(3, 2));
    EXPECT_EQ(symbols.color, defaults.color);
    EXPECT_EQ(again.markChosen, 0);
}

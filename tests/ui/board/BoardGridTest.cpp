/*
 * Drives a live board grid in a host window and checks what it makes of the cell texts. Open
 * builds the grid, and Type enters text through key presses as a user would. After a change the
 * grid parses its cells into entries, then colours and bolds them and fills the picture's
 * position. The tests read these results from the sheet's formats, the entries, the point table
 * and the offscreen bitmap. Changes made directly to fields, to cell texts or by undo are followed
 * by a call to DataChanged before the results are read.
 */
#include <string>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/BoardGrid.h"

namespace {

using drawingtest::ColorOf;

constexpr int kCell = 20;

// A board grid of n × n cells in a plain host window, parsing and counting on every change.
class BoardGridTest : public ::testing::Test {
protected:
    Window host;
    BoardGrid grid;

    // Gives the sheet its size, columns and flags before the window is created, and sizes the
    // window from the same numbers: 19 lines give 40 + 24 * 19 = 496 by 30 + 20 * 19 = 410 pixels,
    // which fits in the 600-pixel host. A grid that is already open must be destroyed first.
    void Open(int lines)
    {
        uitest::OpenHost(host, 600, 600);
        grid.ResetDefaults(false);
        grid.SetSize(lines, lines);
        for (int c = 1; c <= lines; ++c) {
            grid.SetColumn(c, "", 2, kCell + 4);
        }
        grid.parseOnChange = 1;
        grid.countOnChange = 1;
        grid.styleBlackMoves = 1;
        grid.Create(&host, 1039, Rect{0, 0, 40 + (kCell + 4) * lines, 30 + kCell * lines});
        grid.Refresh();
        grid.DataChanged();
        TestHooks::PumpEvents();
    }

    // Types the text into the cell as the user does: select, the first key opens the editor,
    // the rest is typed into it, Enter stores it.
    void Type(int row, int column, const std::string& text)
    {
        grid.SelectCell(row, column, false);
        const char first = text[0];
        const bool lower = first >= 'a' && first <= 'z';
        const bool upper = first >= 'A' && first <= 'Z';
        // A letter's key code is its capital, with Shift deciding the case: 'b' is key B without
        // Shift, 'B' is key B with it. Other characters are sent as their own code, which is right
        // for digits but not for punctuation, so a text should start with a letter or a digit.
        TestHooks::PressKey(grid, lower ? first - 'a' + 'A' : first, upper);
        TestHooks::PumpEvents();
        if (text.size() > 1) {
            TestHooks::TypeText(grid.editor, text.substr(1));
        }
        TestHooks::PressKey(grid, Vk::Return);
        TestHooks::PumpEvents();
        // An assertion in a helper only leaves the helper: the calling test goes on after a
        // failure here.
        ASSERT_SJIS_EQ(text, grid.GetCellText(row, column));
    }

    Color FillOf(int row, int column) const
    {
        return grid.sheet->EffectiveFormat(row, column).fill.color;
    }
    bool IsBold(int row, int column) const
    {
        return grid.sheet->EffectiveFormat(row, column).font.weight == FontStyle::kBold;
    }
    int StarCells() const
    {
        int n = 0;
        // The area holds columns in x and rows in y, and cells count from 1.
        const Point area = grid.sheet->DataArea();
        for (int r = 1; r <= area.y; ++r) {
            for (int c = 1; c <= area.x; ++c) {
                n += FillOf(r, c) == BoardGrid::StarPointColour() ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(BoardGridTest, StarPointsOnNineThirteenAndNineteenLinesOnly)
{
    const std::pair<int, int> cases[] = {{9, 4}, {13, 4}, {19, 9}, {10, 0}};
    for (const auto& [lines, stars] : cases) {
        SCOPED_TRACE(lines);
        Open(lines);
        EXPECT_EQ(stars, StarCells());
        if (lines == 19) {
            EXPECT_EQ(BoardGrid::StarPointColour(), FillOf(4, 16));
            EXPECT_EQ(BoardGrid::StarPointColour(), FillOf(10, 10));
        }
        // The next round opens the same grid object again with another size.
        grid.Destroy();
    }
}

TEST_F(BoardGridTest, TypedCellsAreCheckedColouredAndBlacksMovesSetBold)
{
    Open(19);
    const Color white = ColorOf(255, 255, 255);
    Type(3, 3, "5");
    Type(3, 4, "6");
    Type(5, 5, "b,57");
    // Letters after a number are allowed: 12 is read as an even number, so the cell is not bold
    // and is no error.
    Type(6, 6, "12x");
    EXPECT_TRUE(IsBold(3, 3));  // black plays the odd numbers
    EXPECT_FALSE(IsBold(3, 4));
    EXPECT_TRUE(IsBold(5, 5));
    EXPECT_FALSE(IsBold(6, 6));
    EXPECT_EQ(white, FillOf(3, 3));
    EXPECT_EQ(9, StarCells());
    EXPECT_EQ(0, grid.entries.errorCount);

    // A bad cell and a number used twice turn red, and the star points give way.
    Type(7, 7, "b,w");
    Type(8, 8, "5");
    EXPECT_EQ(BoardGrid::BadCellColour(), FillOf(7, 7));
    EXPECT_EQ(BoardGrid::BadCellColour(), FillOf(8, 8));
    EXPECT_EQ(BoardGrid::BadCellColour(), FillOf(3, 3));
    EXPECT_EQ(0, StarCells());
    // Three cells are red but the count is 2, so it does not count red cells.
    EXPECT_EQ(2, grid.entries.errorCount);

    // White first: the even numbers are black's.
    grid.firstPlayerBlack = 0;
    grid.DataChanged();
    EXPECT_FALSE(IsBold(3, 3));
    EXPECT_TRUE(IsBold(3, 4));
}

TEST_F(BoardGridTest, OnlyTypedEditsAreUndoSteps)
{
    Open(19);
    Type(2, 2, "1");
    Type(2, 3, "1");  // a duplicate: both red
    ASSERT_EQ(BoardGrid::BadCellColour(), FillOf(2, 2));
    ASSERT_TRUE(grid.HasUndo());
    grid.sheet->Undo();  // the second typed cell goes, nothing else
    // Undo went straight to the sheet, so the cells are checked again here. This must turn the
    // remaining "1" white without adding an undo step, or the next Undo would not be the last.
    grid.DataChanged();
    EXPECT_SJIS_EQ("1", grid.GetCellText(2, 2));
    EXPECT_SJIS_EQ("", grid.GetCellText(2, 3));
    EXPECT_EQ(ColorOf(255, 255, 255), FillOf(2, 2));
    EXPECT_TRUE(grid.HasUndo());  // the first typed cell is still a step
    grid.sheet->Undo();
    EXPECT_FALSE(grid.HasUndo());  // fills and bolding made no step of their own
}

TEST_F(BoardGridTest, StonesAreDrawnUnderTheGridWithNumbersAndMarks)
{
    Open(19);
    grid.showStones = 1;
    Type(4, 4, "5");
    Type(4, 16, "6");
    Type(16, 4, "B");
    Type(16, 16, "x");
    const PointTable& points = grid.picture.scene.ownPosition.points;
    // Type takes row and column, CellAtXY takes x and y, so the "6" typed at row 4, column 16 is
    // found at (16, 4). Stone 1 is black and 2 is white. A bare "B" gives a stone with number 0,
    // and "x" gives a mark.
    EXPECT_EQ(1, points.CellAtXY(4, 4).info.stone);
    EXPECT_EQ(5, points.CellAtXY(4, 4).info.number);
    EXPECT_EQ(2, points.CellAtXY(16, 4).info.stone);
    EXPECT_EQ(6, points.CellAtXY(16, 4).info.number);
    EXPECT_EQ(1, points.CellAtXY(4, 16).info.stone);
    EXPECT_EQ(0, points.CellAtXY(4, 16).info.number);
    EXPECT_SJIS_EQ("□", points.CellAtXY(16, 16).mark.text);
    grid.Render();
    drawingtest::SaveForInspection(grid.offscreen, "board-grid-stones");
    grid.showBoard = 1;
    grid.DataChanged();
    grid.Render();
    drawingtest::SaveForInspection(grid.offscreen, "board-grid-board");
    // The black stone's middle is dark in both looks.
    const Rect cell = grid.view.CellRect(4, 4);
    EXPECT_TRUE(boardtest::IsDark(
        grid.offscreen.DC().GetPixel((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
}

TEST_F(BoardGridTest, ABoardOverNineteenLinesParsesAndDrawsOnlyItsBoardPart)
{
    Open(21);
    grid.showStones = 1;
    const PointCell offBoard = grid.picture.scene.ownPosition.points.cells[PointTable::kOffBoard];
    grid.SetCellText(20, 20, "7");
    grid.SetCellText(1, 21, "b");
    grid.SetCellText(19, 19, "8");
    grid.DataChanged();
    grid.Render();
    const NumericEntryGrid& entries = grid.entries;
    EXPECT_EQ(0, entries.CellAt(20, 20).numbers.GetCount());
    // The "b" was set at row 1, column 21, which is x = 21, y = 1 here.
    EXPECT_EQ(0, entries.CellAt(21, 1).black);
    EXPECT_EQ(0, entries.usage[7]);
    EXPECT_EQ(1, entries.usage[8]);
    EXPECT_EQ(offBoard, grid.picture.scene.ownPosition.points.cells[PointTable::kOffBoard]);
}

}  // namespace

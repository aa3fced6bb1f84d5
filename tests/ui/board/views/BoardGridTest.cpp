#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/board/views/BoardGrid.h"

namespace {

using drawingtest::ColorOf;

constexpr int kCell = 20;

// A board grid of n × n cells in a plain host window, parsing and counting on every change.
class BoardGridTest : public ::testing::Test {
protected:
    Window host;
    BoardGrid grid;

    // Without a size, the grid shows every cell.
    void Open(int lines, int width = 0, int height = 0)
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
        grid.Create(&host, 1039,
                    Rect{0, 0, width > 0 ? width : 40 + (kCell + 4) * lines,
                         height > 0 ? height : 30 + kCell * lines});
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
        TestHooks::PressKey(grid, lower ? first - 'a' + 'A' : first, upper);
        TestHooks::PumpEvents();
        if (text.size() > 1) {
            TestHooks::TypeText(grid.editor, text.substr(1));
        }
        TestHooks::PressKey(grid, Vk::Return);
        TestHooks::PumpEvents();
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
    EXPECT_EQ(1, points.CellAtXY(4, 4).info.stone);
    EXPECT_EQ(5, points.CellAtXY(4, 4).info.number);
    EXPECT_EQ(2, points.CellAtXY(16, 4).info.stone);
    EXPECT_EQ(6, points.CellAtXY(16, 4).info.number);
    EXPECT_EQ(1, points.CellAtXY(4, 16).info.stone);
    EXPECT_EQ(0, points.CellAtXY(4, 16).info.number);
    EXPECT_FALSE(points.CellAtXY(16, 16).mark.IsSet());  // a bad cell is framed instead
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

// The pixels of one cell of a rendered grid, row by row.
std::vector<Rgb> CellPixels(BoardGrid& grid, int row, int column)
{
    const Rect r = grid.view.CellRect(row, column);
    std::vector<Rgb> pixels;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            pixels.push_back(grid.offscreen.DC().GetPixel(x, y));
        }
    }
    return pixels;
}

// The bounds, within the cell's own picture, of the pixels where two pictures differ, and how
// many those are.
struct Changed {
    Rect bounds = drawingtest::MakeRect(1000, 1000, -1, -1);
    std::vector<bool> at;
    int count = 0;
};

Changed Difference(const std::vector<Rgb>& a, const std::vector<Rgb>& b, int width)
{
    Changed changed;
    changed.at.resize(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) {
            continue;
        }
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        changed.at[i] = true;
        ++changed.count;
        changed.bounds.Set(std::min(changed.bounds.left, x), std::min(changed.bounds.top, y),
                           std::max(changed.bounds.right, x), std::max(changed.bounds.bottom, y));
    }
    return changed;
}

// A cell in error, its stone shown, is framed round the whole number, however many digits it
// has: no pixel of the frame falls on the digits, and the frame encloses them. The digits are
// what a stone with the number shows beyond the same stone without it; the frame is what the
// error adds.
TEST_F(BoardGridTest, TheFrameOfABadCellGoesRoundItsNumber)
{
    constexpr int kSide = 30;
    Open(9, 40 + kSide * 9, 30 + kSide * 9);
    grid.sheet->SetColumnWidths(1, 9, kSide, false);
    grid.sheet->SetRowHeights(1, 9, kSide, false);
    grid.showStones = 1;
    grid.showBoard = 1;
    struct Case {
        int column;
        const char* number;
        const char* stone;
    };
    const Case cases[] = {{2, "5", "b"}, {4, "50", "w"}, {6, "350", "w"}, {8, "7", "b"}};
    auto render = [&](bool numbers, bool errors) {
        for (const Case& c : cases) {
            grid.SetCellText(3, c.column, numbers ? c.number : c.stone);
            grid.SetCellText(7, c.column, errors ? c.number : "");
        }
        grid.DataChanged();
        grid.Refresh();
        std::vector<std::vector<Rgb>> cells;
        for (const Case& c : cases) {
            cells.push_back(CellPixels(grid, 3, c.column));
        }
        return cells;
    };
    const auto stones = render(false, false);
    const auto numbered = render(true, false);
    const auto framed = render(true, true);
    drawingtest::SaveForInspection(grid.offscreen, "board-grid-bad-cells-framed");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].number);
        const int width = grid.view.CellRect(3, cases[i].column).Width();
        const Changed digits = Difference(stones[i], numbered[i], width);
        const Changed frame = Difference(numbered[i], framed[i], width);
        ASSERT_GT(digits.count, 0);
        ASSERT_GT(frame.count, 0);
        int onDigits = 0;
        int notRed = 0;
        for (size_t p = 0; p < digits.at.size(); ++p) {
            onDigits += digits.at[p] && frame.at[p] ? 1 : 0;
            notRed += frame.at[p] && framed[i][p] != BoardGrid::BadCellColour().value ? 1 : 0;
        }
        EXPECT_EQ(onDigits, 0) << "frame pixels on the digits";
        EXPECT_EQ(notRed, 0) << "frame pixels in another colour";
        EXPECT_LT(frame.bounds.left, digits.bounds.left);
        EXPECT_GT(frame.bounds.right, digits.bounds.right);
        EXPECT_LT(frame.bounds.top, digits.bounds.top);
        EXPECT_GT(frame.bounds.bottom, digits.bounds.bottom);
    }
}

// The share of the cells in view that are near black.
double NearBlackShare(BoardGrid& grid)
{
    const Rect first = grid.view.CellRect(1, 1);
    int dark = 0;
    int all = 0;
    for (int y = first.top; y <= grid.view.area.bottom; ++y) {
        for (int x = first.left; x <= grid.view.area.right; ++x) {
            dark += boardtest::IsDark(grid.offscreen.DC().GetPixel(x, y)) ? 1 : 0;
            ++all;
        }
    }
    return double(dark) / all;
}

// A grid too small for its cells scrolls, with both bars, and the board under it stays drawn
// wherever it is scrolled, each stone under its own cell.
TEST_F(BoardGridTest, TheBoardStaysDrawnUnderAGridThatScrolls)
{
    Open(19, 300, 260);
    grid.showStones = 1;
    grid.showBoard = 1;
    Type(1, 1, "1");
    Type(19, 19, "3");
    grid.SelectCell(1, 1, false);
    grid.Render();
    drawingtest::SaveForInspection(grid.offscreen, "board-grid-scrolls-top");
    EXPECT_TRUE(grid.verticalBar.IsVisible());
    EXPECT_TRUE(grid.horizontalBar.IsVisible());
    EXPECT_LT(NearBlackShare(grid), 0.2);

    grid.SelectCell(19, 19, false);
    grid.Render();
    drawingtest::SaveForInspection(grid.offscreen, "board-grid-scrolls-end");
    EXPECT_GT(grid.sheet->View().firstCell.x, 1);
    EXPECT_GT(grid.sheet->View().firstCell.y, 1);
    EXPECT_LT(NearBlackShare(grid), 0.2);
    const Rect last = grid.view.CellRect(19, 19);
    EXPECT_TRUE(boardtest::IsDark(
        grid.offscreen.DC().GetPixel((last.left + last.right) / 2, (last.top + last.bottom) / 2)));
    // The cell beside it shows the board, not a stone.
    const Rect beside = grid.view.CellRect(19, 18);
    EXPECT_FALSE(boardtest::IsDark(grid.offscreen.DC().GetPixel(
        (beside.left + beside.right) / 2 + 3, (beside.top + beside.bottom) / 2 + 3)));
}

// Where the cells fit the grid's height only without the column header, or only without the
// horizontal bar, the vertical bar is shown too, and the last row can be brought into view.
TEST_F(BoardGridTest, TheLastRowCanBeReachedWhereTheHeaderOrTheOtherBarTakesItsRoom)
{
    // 19 rows of 20 under a header of 20; 19 columns of 24 beside a header of 30.
    const struct {
        int width;
        int height;
    } sizes[] = {{300, 405}, {500, 390}, {490, 300}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        Open(19, size.width, size.height);
        grid.Render();
        EXPECT_TRUE(grid.verticalBar.IsVisible());
        EXPECT_TRUE(grid.horizontalBar.IsVisible());
        grid.SelectCell(19, 19, false);
        grid.Render();
        EXPECT_TRUE(grid.view.IsVisible(19, 19));
        grid.Destroy();
    }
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
    EXPECT_EQ(0, entries.CellAt(21, 1).black);
    EXPECT_EQ(0, entries.usage[7]);
    EXPECT_EQ(1, entries.usage[8]);
    EXPECT_EQ(offBoard, grid.picture.scene.ownPosition.points.cells[PointTable::kOffBoard]);
}

}  // namespace

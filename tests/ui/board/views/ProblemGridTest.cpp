#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "ControlHost.h"
#include "DrawingTestSupport.h"
#include "platform/windows/TestHooks.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/board/views/ProblemGrid.h"

namespace {

using drawingtest::ColorOf;

SetupStones Problem(const char* black, const char* white)
{
    SetupStones stones;
    stones.black = MoveList(black);
    stones.white = MoveList(white);
    return stones;
}

int DarkPixels(const OffscreenBitmap& picture, const Rect& r)
{
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            n += boardtest::IsDark(picture.DC().GetPixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

TEST(ProblemGrid, DrawsOneSmallBoardPerProblemFromTheFirstShown)
{
    Window host;
    uitest::OpenHost(host, 700, 400);
    ProblemGrid grid;
    grid.scene.stones = &boardtest::SharedStones();
    // Corner problems in the upper left, upper right and lower left; one on a side.
    grid.AddProblem(Problem("3233", "2223"));
    grid.AddProblem(Problem("23333242", "2425343543"));
    grid.AddProblem(Problem("h3i3j4", "h2i2j3"));
    grid.AddProblem(Problem("3g4h", "2g3h"));
    grid.AddProblem(Problem("3c4c5c", "3d4d5d6c"));
    grid.firstShown = 2;
    grid.Create(&host, 1039, PixelRect{0, 0, 620, 320}, Style::Child | Style::Visible);
    grid.EnsureOffscreen();
    grid.Draw();
    drawingtest::SaveForInspection(grid.offscreen, "problem-grid");

    EXPECT_EQ(5, grid.problemCount);
    EXPECT_EQ(4, grid.columns);
    EXPECT_EQ(2, grid.rows);
    const Color panel = ColorOf(200, 200, 220);
    // Problems 2..5 fill the first row; the second row has no problem left.
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        const Rect cell = grid.grid.CellRect(column, 1);
        EXPECT_GT(DarkPixels(grid.offscreen, cell), 200);  // black stones and grid lines
    }
    for (int column = 1; column <= 4; ++column) {
        const Rect cell = grid.grid.CellRect(column, 2);
        EXPECT_EQ(0, drawingtest::CountDiffering(grid.offscreen, cell, panel));
    }
    // The corner window shows a part of the board: stones are far larger than on a whole
    // board of 150 pixels (7 pixels a line).
    EXPECT_LE(grid.geometry.VisibleColumns(), 14);
    EXPECT_GT(grid.geometry.CellSize(), 9);

    // A first problem beyond the list draws nothing but the panel.
    grid.firstShown = 9;
    grid.Draw();
    EXPECT_EQ(0, drawingtest::CountDiffering(grid.offscreen, grid.grid.CellRect(1, 1), panel));
}

}  // namespace

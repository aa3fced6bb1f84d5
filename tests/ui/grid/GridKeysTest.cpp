/*
 * Presses keys on a grid inside a running host dialog and checks the current cell, the editor and
 * the events the grid reports. Each test prepares the grid in host.setup, then selects a cell and
 * presses keys within host.Run. The grid's options decide what a key does: where Enter goes,
 * whether it wraps, whether cells can be edited and whether keys are handled at all. SelectCell
 * takes the row first, but a Point holds the column first.
 */
#include <gtest/gtest.h>

#include "GridHost.h"
#include "GridTestSupport.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

using gridtest::Events;
using gridtest::GridHostDialog;
namespace E = GridEvent;

TEST(GridKeys, EnterActionsAndWrapping)
{
    gridtest::StartGridTest();
    struct Case {
        int action;
        bool wrap;
        Point from;  // (column, row)
        Point to;
    } cases[] = {
        {GridOptions::kEnterDown, false, Point{4, 3}, Point{4, 4}},
        {GridOptions::kEnterDown, true, Point{4, 8}, Point{5, 1}},
        {GridOptions::kEnterDown, true, Point{10, 8}, Point{1, 1}},
        {GridOptions::kEnterRight, false, Point{4, 3}, Point{5, 3}},
        {GridOptions::kEnterRight, true, Point{10, 3}, Point{1, 4}},
        {GridOptions::kEnterRight, true, Point{10, 8}, Point{1, 1}},
        {GridOptions::kEnterNone, true, Point{4, 3}, Point{4, 3}},
    };
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        // With 8 rows and 10 columns the wrapping cases start at an edge: Enter down from column
        // 4, row 8 goes to the top of column 5, Enter right from column 10, row 3 to the start of
        // row 4, and from the last cell both go back to the first.
        grid.SetSize(8, 10);
    };
    host.Run([&cases](GridHostDialog& h) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.action << " from " << c.from.x << "," << c.from.y);
            // One grid serves all the cases, so the options and the starting cell are set again
            // before each key.
            h.grid.options.enterAction = c.action;
            h.grid.options.wrap = c.wrap ? 1 : 0;
            h.grid.SelectCell(c.from.y, c.from.x, false);
            TestHooks::PressKey(h.grid, Vk::Return);
            EXPECT_EQ(h.grid.CurrentCell(), c.to);
        }
    });
}

TEST(GridKeys, ANotEditableGridStillMoves)
{
    gridtest::StartGridTest();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(50, 5);
        grid.SetCellText(2, 2, "残る");
        grid.options.editable = 0;
        grid.options.enterAction = GridOptions::kEnterDown;
    };
    host.Run([](GridHostDialog& h) {
        h.grid.SelectCell(2, 2, false);
        // A letter, a digit, Delete and F2 stand for typing, clearing and opening the editor; none
        // of them may change the text here.
        for (int vk : {int('A'), int('7'), Vk::Delete, Vk::F2}) {
            TestHooks::PressKey(h.grid, vk);
        }
        EXPECT_FALSE(h.grid.IsEditing());
        EXPECT_SJIS_EQ("残る", h.grid.GetCellText(2, 2));
        // Right goes from column 2 to 3 and Enter from row 2 to 3, which makes (3, 3).
        TestHooks::PressKey(h.grid, Vk::Right);
        TestHooks::PressKey(h.grid, Vk::Return);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{3, 3}));
        TestHooks::PressKey(h.grid, Vk::Home);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{1, 1}));
        // Vk::Next is Page Down. How far it goes depends on how many rows fit, so the test asks
        // only for a row below the first.
        TestHooks::PressKey(h.grid, Vk::Next);
        EXPECT_GT(h.grid.CurrentCell().y, 1);
    });
}

TEST(GridKeys, KeyHandlingOffOnlyReportsTheKeyAndShift)
{
    gridtest::StartGridTest();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.options.keys = 0;
    };
    host.Run([](GridHostDialog& h) {
        h.grid.SelectCell(2, 2, false);
        // Drops the events gathered so far, so that the list below holds the two key presses
        // alone.
        h.TakeEvents();
        TestHooks::PressKey(h.grid, Vk::Down, true);
        TestHooks::PressKey(h.grid, '5');
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kKey, Vk::Down}, {E::kKey, '5'}}));
        EXPECT_EQ(h.grid.CurrentCell(), (Point{2, 2}));
        EXPECT_FALSE(h.grid.IsEditing());
    });
}

TEST(GridKeys, ListSetupForTheDatabaseWindow)
{
    gridtest::StartGridTest();
    GridHostDialog host;
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(false);
        grid.SetSize(25, 3);
        grid.SetListMode();
        grid.SetColumn(0, "", 0, 40);
        // A width of 0 leaves the column to be fitted to the room that is left, whereas column 0
        // keeps its 40 pixels.
        grid.SetColumn(1, "棋戦", 2, 0);
        grid.SetColumn(2, "黒番", 0, 0);
        grid.SetColumn(3, "白番", 0, 0);
        for (int r = 1; r <= 25; ++r) {
            grid.SetCellText(r, 1, "本因坊戦");
            grid.SetCellText(r, 2, "x");
            grid.SetCellText(r, 3, "yy");
        }
    };
    host.Run([](GridHostDialog& h) {
        EXPECT_EQ(h.grid.ColumnWidth(0), 40);
        EXPECT_EQ(h.grid.sheet->RowHeaderWidth(), 40);
        // Fitted in proportion to the longest texts (8, 2 and 2 bytes).
        const int total = h.grid.DrawingArea().Width() - 40;
        // The widths must add up exactly, while the first column's share may be off by 2: of 480
        // pixels it should get 320, and 318 to 322 pass.
        EXPECT_EQ(h.grid.ColumnWidth(1) + h.grid.ColumnWidth(2) + h.grid.ColumnWidth(3), total);
        EXPECT_NEAR(h.grid.ColumnWidth(1), total * 8 / 12, 2);
        EXPECT_FALSE(h.grid.HorizontalBarShown());
        // The last argument brings row 20 to the top of the view, though only rows 20 to 25 are
        // left to show. Column 0 puts the current cell on the row's header.
        h.grid.SelectCell(20, 0, true);
        EXPECT_EQ(h.grid.FirstVisibleRow(), 20);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{0, 20}));
    });
}

/*
 * Drives a grid in a host dialog with synthetic keys, clicks, drags and scroll codes, then checks
 * cell texts, selection, scrolling and the exact events the host received. The setup function held
 * by the host configures the grid, and the test body passed to host.Run acts on it. Events collect
 * until TakeEvents hands them over and empties the list, so tests call it after their preparation
 * to compare only what follows. SelectCell, GetCellText and ScrollTo take the row first, while
 * Point and Rect hold the column first.
 */
#include <string>

#include <gtest/gtest.h>

#include "GridHost.h"
#include "GridTestSupport.h"
#include "foundation/system/Clipboard.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/grid/CellFormatDialog.h"

using gridtest::Events;
using gridtest::GridHostDialog;
using gridtest::Rgb3;
namespace E = GridEvent;

namespace {

constexpr int kLeft = ControlEvent::kLeftDown;

class GridWindow : public testing::Test {
protected:
    void SetUp() override
    {
        gridtest::StartGridTest();
        // A test that needs another grid assigns its own setup before host.Run. That replaces this
        // one entirely, so it has to repeat ResetDefaults and SetSize.
        host.setup = [](GridWnd& grid) {
            grid.ResetDefaults(true);
            // 100 rows by 6 columns. The tests rely on both limits: row 100 is the end for Page
            // Down, and a whole-row selection ends at column 6.
            grid.SetSize(100, 6);
            grid.SetCellAlignment(2, 1, 0);
            grid.SetColumn(1, "棋戦", 0, 0);
            grid.SetColumn(2, "黒", 2, 80);
            // Enter moves to the cell below, which is why storing in row 1 leaves row 2 current.
            grid.options.enterAction = GridOptions::kEnterDown;
        };
    }

    // A key to the grid, or to its editor while that is open.
    void Key(int vk, bool shift = false, bool ctrl = false)
    {
        TestHooks::PressKey(host.grid, vk, shift, ctrl);
        // Pumping lets queued work finish, so that expectations right after a key see its full
        // effect.
        TestHooks::PumpEvents();
    }

    // Row 0 is the header line and column 0 holds the row numbers, so both are valid targets here.
    void Click(int row, int column, bool right = false)
    {
        const PixelPoint p = host.CellCentre(row, column);
        TestHooks::ClickAt(host.grid, p.x, p.y, right);
        TestHooks::PumpEvents();
    }

    GridHostDialog host;
};

}  // namespace

TEST_F(GridWindow, TypingADigitThenEnterStoresOneStep)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(1, 1, false);
        h.TakeEvents();
        // Drops the events of the selection above, so that the list compared below starts with the
        // typed key.
        Key('5');
        EXPECT_TRUE(h.grid.IsEditing());
        Key(Vk::Return);
        EXPECT_FALSE(h.grid.IsEditing());
        EXPECT_SJIS_EQ("5", h.grid.GetCellText(1, 1));
        // Opening the editor, typing and storing count together as one undo step.
        EXPECT_EQ(h.grid.sheet->CurrentStep(), 1);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{1, 2}));
        // The order matters: both keys are reported before the Enter event, the data change comes
        // next, and the move to row 2 is reported last.
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kKey, '5'},
                                          {E::kKey, Vk::Return},
                                          {E::kEnter, 0},
                                          {E::kDataChanged, 0},
                                          {E::kSelected, 0}}));
    });
}

// The Left key has two meanings. In an editor opened with F2 it moves the caret, and in one opened
// by typing it stores the text and moves to the next cell.
TEST_F(GridWindow, LeftMovesTheCaretAfterF2AndStoresAfterTyping)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SetCellText(2, 2, "ab");
        h.grid.SelectCell(2, 2, false);
        Key(Vk::F2);
        Key(Vk::Left);
        EXPECT_TRUE(h.grid.IsEditing());
        EXPECT_EQ(h.grid.CurrentCell(), (Point{2, 2}));
        Key(Vk::Escape);  // discarded: nothing stored, no data change
        EXPECT_FALSE(h.grid.IsEditing());
        h.TakeEvents();
        // Still 0: neither the SetCellText call nor the discarded edit recorded an undo step.
        EXPECT_EQ(h.grid.sheet->CurrentStep(), 0);

        Key('X');
        Key(Vk::Left);
        EXPECT_FALSE(h.grid.IsEditing());
        // The key code 'X' without Shift types a small x, and the typed text replaces the old "ab"
        // instead of being added to it.
        EXPECT_SJIS_EQ("x", h.grid.GetCellText(2, 2));
        EXPECT_EQ(h.grid.CurrentCell(), (Point{1, 2}));
        const Events events = h.TakeEvents();
        EXPECT_EQ(events.back(), (std::pair<int, int>{E::kSelected, 0}));
    });
}

TEST_F(GridWindow, EscDiscardsAndPostsNothingButTheKey)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SetCellText(1, 1, "元");
        h.grid.SelectCell(1, 1, false);
        h.TakeEvents();
        Key('7');
        Key(Vk::Escape);
        EXPECT_SJIS_EQ("元", h.grid.GetCellText(1, 1));
        // Comparing the whole list proves that no data change and no selection event followed
        // Escape.
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kKey, '7'}, {E::kKey, Vk::Escape}}));
    });
}

TEST_F(GridWindow, PageDownScrollsAndMovesByAPageLessOne)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(1, 1, false);
        h.TakeEvents();
        const int page = h.grid.view.PageSizes().y;
        // Guards the checks below: with a tiny page, moving by a page less one would hardly differ
        // from standing still.
        ASSERT_GT(page, 3);
        Key(Vk::Next);
        // From row 1 a move of page - 1 rows ends at row page. With a page of 11, rows 1 to 11 are
        // followed by a view that starts at 11, so one row stays in sight.
        EXPECT_EQ(h.grid.FirstVisibleRow(), page);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{1, page}));
        EXPECT_EQ(h.TakeEvents().back(), (std::pair<int, int>{E::kPageDown, 0}));
        // At the end of the data area nothing moves, the event still comes.
        h.grid.SelectCell(100, 1, false);
        TestHooks::PumpEvents();
        h.TakeEvents();
        // Read only after the pump, so that any scrolling caused by selecting row 100 is already
        // included.
        const int first = h.grid.FirstVisibleRow();
        Key(Vk::Next);
        EXPECT_EQ(h.grid.FirstVisibleRow(), first);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{1, 100}));
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kKey, Vk::Next}, {E::kPageDown, 0}}));
    });
}

TEST_F(GridWindow, CopyPasteAndUndoKeys)
{
    host.Run([this](GridHostDialog& h) {
        // Fills a block of two by two cells: a and b in row 1, c and d in row 2.
        gridtest::Fill(*h.grid.sheet, 1, 1, {"a,b", "c,d"});
        h.grid.SelectCell(1, 1, false);
        // Shift with Down and then Right extends the selection from (1, 1) over the whole block.
        Key(Vk::Down, true);
        Key(Vk::Right, true);
        Key('C', false, true);
        // The clipboard text has tabs between columns and a CR LF between rows, with none after
        // the last row.
        EXPECT_SJIS_EQ("a\tb\r\nc\td", Clipboard::GetText(nullptr));
        h.grid.SelectCell(4, 3, false);
        h.TakeEvents();
        Key('V', false, true);
        // The paste starts at the current cell, row 4 and column 3, and so covers columns 3 to 4
        // and rows 4 to 5. Texts joins cells with commas and rows with slashes.
        EXPECT_SJIS_EQ("a,b/c,d", gridtest::Texts(*h.grid.sheet, Rect{3, 4, 4, 5}));
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kKey, 'V'}, {E::kDataChanged, 0}}));
        // One paste records two steps, first the clearing of the target and then the tile, so undo
        // and redo each need two key presses.
        Key('Z', false, true);  // the tile
        Key('Z', false, true);  // the clearing
        // Four empty cells: the target block was blank before the paste.
        EXPECT_SJIS_EQ(",/,", gridtest::Texts(*h.grid.sheet, Rect{3, 4, 4, 5}));
        Key('Y', false, true);
        Key('Y', false, true);
        EXPECT_SJIS_EQ("a,b/c,d", gridtest::Texts(*h.grid.sheet, Rect{3, 4, 4, 5}));
    });
}

TEST_F(GridWindow, InputMethodTextLandsInTheCell)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(3, 1, false);
        h.TakeEvents();
        TestHooks::CommitInputMethodText(h.grid, "本因坊");
        TestHooks::PumpEvents();
        // The committed text must have opened the editor, otherwise the Enter below would have
        // nothing to store.
        ASSERT_TRUE(h.grid.IsEditing());
        Key(Vk::Return);
        EXPECT_SJIS_EQ("本因坊", h.grid.GetCellText(3, 1));
        const Events events = h.TakeEvents();
        ASSERT_FALSE(events.empty());
        // Windows reports a key taken by an input method as ProcessKey, not as the key itself, and
        // the grid passes that code on.
        EXPECT_EQ(events.front(), (std::pair<int, int>{E::kKey, Vk::ProcessKey}));
    });
}

TEST_F(GridWindow, ClicksOnHeadersAndCells)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(2, 2, false);
        h.TakeEvents();
        Click(0, 3);
        // A header cell cannot become current: the click is reported as a header click, then as a
        // rejected position of row 0 and column 3, and the selection stays where it was.
        EXPECT_EQ(
            h.TakeEvents(),
            (Events{
                {E::kHeaderClick, 3}, {E::kRejectedRow, 0}, {E::kRejectedColumn, 3}, {kLeft, 0}}));
        EXPECT_EQ(h.grid.CurrentCell(), (Point{2, 2}));

        // A row number selects the whole row; typing then edits column 1, not the label.
        Click(4, 0);
        // The selection starts at column 0, the row number itself, so the edit below has to be
        // directed to column 1.
        EXPECT_EQ(h.grid.sheet->View().selection, (Rect{0, 4, 6, 4}));
        Key('9');
        Key(Vk::Return);
        EXPECT_SJIS_EQ("9", h.grid.GetCellText(4, 1));
        EXPECT_SJIS_EQ("", h.grid.GetCellText(4, 0));

        // Shift extends from the anchor.
        Click(6, 2);
        // The key state stays held until it is reset, so without the release after the click later
        // input would count as shifted.
        TestHooks::HoldKeys(true, false);
        Click(8, 3);
        TestHooks::HoldKeys(false, false);
        // The anchor is row 6, column 2 and the click is at row 8, column 3, which gives columns 2
        // to 3 and rows 6 to 8.
        EXPECT_EQ(h.grid.sheet->View().selection, (Rect{2, 6, 3, 8}));
        // An arrow from column 1 to the left is refused.
        h.grid.SelectCell(5, 1, false);
        h.TakeEvents();
        Key(Vk::Left);
        // The refused target is reported, not the current cell: row 5 and column 0.
        EXPECT_EQ(h.TakeEvents(),
                  (Events{{E::kKey, Vk::Left}, {E::kRejectedRow, 5}, {E::kRejectedColumn, 0}}));
    });
}

TEST_F(GridWindow, DraggingSelectsARange)
{
    host.Run([this](GridHostDialog& h) {
        const PixelPoint a = h.CellCentre(2, 1);
        const PixelPoint b = h.CellCentre(5, 3);
        TestHooks::Drag(h.grid, a.x, a.y, b.x, b.y);
        TestHooks::PumpEvents();
        // From row 2, column 1 to row 5, column 3, written as left, top, right, bottom.
        EXPECT_EQ(h.grid.sheet->View().selection, (Rect{1, 2, 3, 5}));
    });
}

TEST_F(GridWindow, SelectingOffOnlyReportsTheRequest)
{
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(25, 29);
        grid.SetListMode();
        // With selecting off the grid leaves its selection alone and tells the host which cell was
        // asked for.
        grid.options.selecting = 0;
    };
    host.Run([this](GridHostDialog& h) {
        h.TakeEvents();
        Click(0, 2);
        TestHooks::HoldKeys(true, false);
        Click(3, 1);
        TestHooks::HoldKeys(false, false);
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kHeaderClick, 2},
                                          {E::kRequested, 0},
                                          {kLeft, 0},
                                          {E::kRequested, 0},
                                          {kLeft, 0}}));
        // Only the latest request is kept: the click at row 3, column 1, with extend set because
        // Shift was held.
        EXPECT_EQ(h.grid.RequestedCell().row, 3);
        EXPECT_EQ(h.grid.RequestedCell().column, 1);
        EXPECT_EQ(h.grid.RequestedCell().extend, 1);
        EXPECT_FALSE(h.grid.sheet->View().HasSelection());
        Key(Vk::Home);
        // A navigation key also ends as a request, with no selection event.
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kKey, Vk::Home}, {E::kRequested, 0}}));
        EXPECT_FALSE(h.grid.HorizontalBarShown());
    });
}

TEST_F(GridWindow, WholeRowsMoveAndScrollOnlyDown)
{
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(200, 20);
        grid.options.wholeRows = 1;
    };
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(3, 5, false);
        // Column 5 was asked for, but the selection spans the row from column 0 to 20.
        EXPECT_EQ(h.grid.sheet->View().selection, (Rect{0, 3, 20, 3}));
        Key(Vk::Down);
        EXPECT_EQ(h.grid.sheet->View().selection, (Rect{0, 4, 20, 4}));
        // Although the selected row reaches column 20, the view has not moved sideways.
        EXPECT_EQ(h.grid.sheet->View().firstCell.x, 1);
    });
}

TEST_F(GridWindow, ThumbScrollsItsOwnAxis)
{
    host.Run([this](GridHostDialog& h) {
        ASSERT_TRUE(h.grid.VerticalBarShown());
        h.grid.view.ScrollTo(1, 2);
        TestHooks::Scroll(h.grid.verticalBar, ScrollCode::ThumbPosition, 39);
        TestHooks::PumpEvents();
        // Thumb positions count from 0 and rows from 1, so position 39 puts row 40 at the top.
        EXPECT_EQ(h.grid.FirstVisibleRow(), 40);
        // Column 2 is still first, so the vertical bar left the horizontal position alone.
        EXPECT_EQ(h.grid.sheet->View().firstCell.x, 2);
        // Position 99 asks for row 100 at the top. The view has to end at row 100 and not run past
        // it.
        TestHooks::Scroll(h.grid.verticalBar, ScrollCode::ThumbPosition, 99);
        TestHooks::PumpEvents();
        h.grid.Refresh();
        EXPECT_EQ(h.grid.view.LastVisibleCell().y, 100);
    });
}

TEST_F(GridWindow, BarsFollowModesSetAfterBinding)
{
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(5, 3);
        grid.options.verticalBarMode = GridOptions::kBarAlways;
        grid.options.horizontalBarMode = GridOptions::kBarNever;
    };
    host.Run([](GridHostDialog& h) {
        EXPECT_TRUE(h.grid.VerticalBarShown());
        EXPECT_FALSE(h.grid.HorizontalBarShown());
        // A visible bar takes its width from the drawing area, so cells are not drawn beneath it.
        EXPECT_EQ(h.grid.DrawingArea().right, h.width - h.grid.options.verticalBarWidth);
        h.grid.options.verticalBarMode = GridOptions::kBarWhenNeeded;  // 5 rows fit
        h.grid.options.horizontalBarMode = GridOptions::kBarAlways;
        // The new modes are only checked after Refresh, which brings the bars into line with them.
        h.grid.Refresh();
        EXPECT_FALSE(h.grid.VerticalBarShown());
        EXPECT_TRUE(h.grid.HorizontalBarShown());
        EXPECT_TRUE(h.grid.horizontalBar.IsVisible());
        EXPECT_EQ(h.grid.DrawingArea().bottom, h.height - h.grid.options.horizontalBarHeight);
    });
}

// A grid scrolled to its far corner and then made larger scrolls back as far as its new size
// allows: the last column and row stay at the right and bottom edges and the columns and rows
// that now fit come back in view, all of them (with the bar gone) once everything fits.
TEST_F(GridWindow, AGrownGridScrollsBackToShowWhatNowFits)
{
    host.setup = [](GridWnd& grid) {
        grid.ResetDefaults(true);
        grid.SetSize(40, 12);  // 12 columns of 60 and 40 rows of 20 pixels
    };
    const struct {
        int width;
        int height;
        // The first cell follows from what fits: 9 of 12 columns give 12 - 9 + 1 = 4, and 11 of 40
        // rows give 40 - 11 + 1 = 30.
        Point first;  // (column, row)
        bool horizontalBar;
        bool verticalBar;
    } cases[] = {
        // 600 - 20 (bar) - 30 (row header) leaves room for 9 columns, 262 - 20 - 20 for 11 rows.
        {600, 262, {4, 30}, true, true},
        // Every column fits, and without the bottom bar 12 rows do.
        {800, 262, {1, 29}, false, true},
        {800, 900, {1, 1}, false, false},
    };
    host.Run([&](GridHostDialog& h) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
            // Goes back to the host's own size, because the previous case left the grid enlarged.
            h.grid.MoveWindow(GridHostDialog::kGridX, GridHostDialog::kGridY, h.width, h.height);
            TestHooks::PumpEvents();
            h.grid.view.ScrollTo(40, 12);
            h.grid.Refresh();
            // Makes sure the view starts beyond the expected column, so that growing really has to
            // scroll it back.
            ASSERT_GT(h.grid.sheet->View().firstCell.x, c.first.x);
            // No Refresh follows: the resize and its events alone must correct the view.
            h.grid.MoveWindow(GridHostDialog::kGridX, GridHostDialog::kGridY, c.width, c.height);
            TestHooks::PumpEvents();
            EXPECT_EQ(c.first, h.grid.sheet->View().firstCell);
            EXPECT_EQ((Point{12, 40}), h.grid.view.LastVisibleCell());
            EXPECT_EQ(c.horizontalBar, h.grid.HorizontalBarShown());
            EXPECT_EQ(c.verticalBar, h.grid.VerticalBarShown());
            if (c.horizontalBar) {
                // The bar counts from 0, so first column 4 means position 3.
                EXPECT_EQ(c.first.x - 1, h.grid.horizontalBar.GetScrollPos());
            }
        }
    });
}

/*
 * Drives a GridWnd in a host dialog with simulated mouse and keyboard input and checks the context
 * menu, the cell editor, the dragging of column and row edges and the cell format dialog. Popup
 * choices, colour answers and dialog callbacks are queued before the click that opens the menu or
 * dialog, because they have to be ready when it appears. Each test hands its checks to host.Run as
 * a callback, and host.setup prepares the grid. Events are pumped after mouse clicks and drags,
 * before their results are checked.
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

class GridMenu : public testing::Test {
protected:
    void SetUp() override
    {
        gridtest::StartGridTest();
        // Gives the tests the same start of 100 rows by 6 columns. Those that choose a menu item
        // depend on contextMenu, since with 0 a right click only selects.
        host.setup = [](GridWnd& grid) {
            grid.ResetDefaults(true);
            grid.SetSize(100, 6);
            grid.options.contextMenu = 1;
            grid.options.enterAction = GridOptions::kEnterDown;
        };
    }

    // A menu choice has to be queued before this call. Inside the selection the click keeps it, so
    // a command acts on the selected cells; outside, the cell under the mouse is selected first.
    void RightClick(int row, int column)
    {
        const PixelPoint p = host.CellCentre(row, column);
        TestHooks::ClickAt(host.grid, p.x, p.y, true);
        TestHooks::PumpEvents();
    }

    GridHostDialog host;
};

// Clicks a drawn item of the format dialog at its centre.
void ClickItem(Dialog& d, CellFormatDialog& dialog, int id)
{
    // `d` and `dialog` are the same object seen as two types. The item is drawn by the dialog
    // itself, so its place comes from FindItem and the click goes to the dialog.
    const Rect r = dialog.FindItem(id).rect;
    TestHooks::ClickAt(d, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    TestHooks::PumpEvents();
}

// Tabs are counted from 1 and are 60 pixels wide from x = 10, so tab 2 is clicked in its middle,
// at 10 + 60 + 30 = 100. These numbers must follow the dialog's tab layout.
void ClickTab(Dialog& d, int tab)
{
    TestHooks::ClickAt(d, 10 + (tab - 1) * 60 + 30, 20);
    TestHooks::PumpEvents();
}

}  // namespace

TEST_F(GridMenu, ItemsAndCallerItems)
{
    // Copies the fixture's function into the capture and runs it first. The copy matters because
    // the assignment replaces host.setup: calling that from inside would make the function call
    // itself.
    host.setup = [setup = host.setup](GridWnd& grid) {
        setup(grid);
        grid.options.menu.AddItem(true, 7001, "棋譜を開く");
        grid.options.menu.AddItem(false, 7002, "削除");
        grid.options.menu.AddItem(true, 7003, "印刷");
        // Takes the paste item out of the menu, which is why the expected ids go from 2025 to
        // 2027.
        grid.options.menu.paste = 0;
    };
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(2, 2, false);
        // Drops the events of the selection above, so that the list compared later holds only
        // those of the right click.
        h.TakeEvents();
        // Items added by the caller get menu ids from 2035 on, in the order they were added. 2037
        // is the third, and its event carries the caller's own number, 7003.
        TestHooks::ChoosePopupItems({2037});
        RightClick(2, 2);
        const auto& menu = TestHooks::LastPopupMenu();
        ASSERT_EQ(menu.size(), 9u);
        const int ids[] = {2025, 2027, 2028, 2029, 2030, 2031, 2035, 2036, 2037};
        const char* texts[] = {"コピー", "行挿入",     "行削除", "書式設定", "再編集",
                               "クリア", "棋譜を開く", "削除",   "印刷"};
        for (size_t i = 0; i < menu.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(menu[i].id, ids[i]);
            EXPECT_SJIS_EQ(texts[i], menu[i].text);
            // Index 7 is the second caller item, added with false and so disabled.
            EXPECT_EQ(menu[i].enabled, i != 7);
        }
        EXPECT_EQ(h.TakeEvents(), (Events{{ControlEvent::kLeftDown, 0}, {E::kCallerItem, 7003}}));
        EXPECT_EQ(h.grid.CurrentCell(), (Point{2, 2}));  // inside the selection: kept

        // Outside the selection the click selects the cell under the mouse; no menu without
        // the option, and never 1028.
        h.grid.options.contextMenu = 0;
        RightClick(5, 3);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{3, 5}));
        EXPECT_EQ(h.TakeEvents(), (Events{{E::kSelected, 0}, {ControlEvent::kLeftDown, 0}}));
    });
}

TEST_F(GridMenu, InsertDeleteReeditAndClear)
{
    host.Run([this](GridHostDialog& h) {
        gridtest::Fill(*h.grid.sheet, 1, 1, {"a", "b", "c"});
        h.grid.SelectCell(2, 1, false);
        // With a single cell selected, inserting adds one empty row at row 2, and the delete below
        // removes that same row again.
        TestHooks::ChoosePopupItems({GridCommand::kInsertRows});
        RightClick(2, 1);
        EXPECT_SJIS_EQ("a//b/c", gridtest::Texts(*h.grid.sheet, Rect{1, 1, 1, 4}));
        TestHooks::ChoosePopupItems({GridCommand::kDeleteRows});
        RightClick(2, 1);
        EXPECT_SJIS_EQ("a/b/c/", gridtest::Texts(*h.grid.sheet, Rect{1, 1, 1, 4}));
        TestHooks::ChoosePopupItems({GridCommand::kClear});
        RightClick(2, 1);
        EXPECT_SJIS_EQ("a//c", gridtest::Texts(*h.grid.sheet, Rect{1, 1, 1, 3}));
        // One undo for each command, in reverse: the clear, the delete and the insert.
        h.grid.UndoStep();
        h.grid.UndoStep();
        h.grid.UndoStep();
        EXPECT_SJIS_EQ("a/b/c", gridtest::Texts(*h.grid.sheet, Rect{1, 1, 1, 3}));
        TestHooks::ChoosePopupItems({GridCommand::kReedit});
        // Row 3 is outside the selection, so the click moves the selection there first and the
        // editor opens on "c".
        RightClick(3, 1);
        ASSERT_TRUE(h.grid.IsEditing());
        EXPECT_SJIS_EQ("c", h.grid.editor.GetText());
        EXPECT_TRUE(h.grid.editor.clicked);
    });
}

// After selecting upward the anchor is the lower cell: F2 edits the anchor's own text.
TEST_F(GridMenu, F2EditsTheAnchorsOwnText)
{
    host.Run([](GridHostDialog& h) {
        gridtest::Fill(*h.grid.sheet, 1, 1, {"上", "下"});
        h.grid.SelectCell(2, 1, false);
        TestHooks::PressKey(h.grid, Vk::Up, true);
        TestHooks::PressKey(h.grid, Vk::F2);
        ASSERT_TRUE(h.grid.IsEditing());
        EXPECT_EQ(h.grid.EditCell(), (Point{1, 2}));
        EXPECT_SJIS_EQ("下", h.grid.editor.GetText());
        TestHooks::PressKey(h.grid, Vk::Return);
        // Both rows are checked because a text stored in the top cell of the selection, instead of
        // in the anchor, would replace 上.
        EXPECT_SJIS_EQ("上", h.grid.GetCellText(1, 1));
        EXPECT_SJIS_EQ("下", h.grid.GetCellText(2, 1));
    });
}

// A typed cell is kept when the user goes on to another control with the editor open.
TEST_F(GridMenu, LeavingTheEditorForAnotherControlStoresTheText)
{
    host.Run([](GridHostDialog& h) {
        h.grid.SelectCell(1, 1, false);
        // The first digit opens the editor and the second goes into the same text, giving "42".
        TestHooks::PressKey(h.grid, '4');
        TestHooks::PressKey(h.grid, '2');
        ASSERT_TRUE(h.grid.IsEditing());
        // Return is not pressed, so the loss of focus alone has to store the text and close the
        // editor.
        h.Item(DialogResult::Ok)->SetFocus();
        TestHooks::PumpEvents();
        EXPECT_FALSE(h.grid.IsEditing());
        EXPECT_SJIS_EQ("42", h.grid.GetCellText(1, 1));
    });
}

TEST_F(GridMenu, ColumnEdgeDraggedAndUndone)
{
    host.Run([](GridHostDialog& h) {
        const int left = h.grid.view.ColumnPosition(2);
        // The last pixel of column 2. The drag starts one pixel further right, already inside
        // column 3, and must still take hold of column 2's edge.
        const int edge = left + h.grid.ColumnWidth(2) - 1;
        h.TakeEvents();
        TestHooks::Drag(h.grid, edge + 1, 10, left + 45, 10);
        TestHooks::PumpEvents();
        EXPECT_EQ(h.grid.ColumnWidth(2), 45);
        EXPECT_EQ(h.TakeEvents(), (Events{{GridEvent::kColumnDragged, 0}}));
        h.grid.UndoStep();
        EXPECT_EQ(h.grid.ColumnWidth(2), 60);
        // A row edge too, without an event.
        const int rowTop = h.grid.view.RowPosition(3);
        // Pressed on the last pixel of row 3 and released 33 below its top. The new height is that
        // distance, not the old 20 plus the 14 pixels moved.
        TestHooks::Drag(h.grid, 5, rowTop + 19, 5, rowTop + 33);
        TestHooks::PumpEvents();
        EXPECT_EQ(h.grid.sheet->RowHeights().SizeOf(3), 33);
    });
}

// A drag released where its column is out of view ends there; the next click selects.
TEST_F(GridMenu, ADragReleasedOutOfViewEnds)
{
    host.Run([](GridHostDialog& h) {
        const int left = h.grid.view.ColumnPosition(1);
        const int edge = left + h.grid.ColumnWidth(1) - 1;
        // Taken before anything scrolls. It is valid again for the click below because the first
        // cell is put back to column 1 by then.
        const PixelPoint cell = h.CellCentre(2, 2);
        // Scrolled away while the button is held (by the wheel, say).
        TestHooks::Drag(h.grid, edge, 5, edge + 20, 5, [&h] {
            // Runs between press and release. With column 3 first, column 1 has no position in the
            // layout when the button goes up.
            h.grid.sheet->SetFirstCell(Point{3, 1});
            h.grid.view.Build();
        });
        TestHooks::PumpEvents();
        h.grid.sheet->SetFirstCell(Point{1, 1});
        h.grid.Refresh();
        h.TakeEvents();
        // That this click selects (2, 2) shows the drag is over, and the width of 60 shows it left
        // no new size behind.
        TestHooks::ClickAt(h.grid, cell.x, cell.y);
        TestHooks::PumpEvents();
        EXPECT_EQ(h.grid.ColumnWidth(1), 60);
        EXPECT_EQ(h.grid.CurrentCell(), (Point{2, 2}));
    });
}

TEST_F(GridMenu, FormatDialogAppliesOneStepOrNothing)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(2, 2, false);
        // Extends the selection to rows 2 and 3. The later look at row 3 shows that the format
        // reaches beyond the first cell, and the one at row 4 that it stops at the selection.
        TestHooks::PressKey(h.grid, Vk::Down, true);
        const int steps = h.grid.sheet->CurrentStep();
        // Cancel has to come first: both rounds are measured against the same step count and the
        // unchanged fill, which no longer hold once the format has been applied.
        for (bool apply : {false, true}) {
            SCOPED_TRACE(apply ? "apply" : "cancel");
            // The answers are used in order, so they must match the clicks in the callback: first
            // the line colour, then the fill colour.
            TestHooks::AnswerColorDialogs({Rgb3(255, 0, 0).value, Rgb3(250, 240, 100).value});
            TestHooks::OnDialogOpen(0, [apply](Dialog& d) {
                // A cast to a reference throws when another kind of dialog has opened, so the
                // checks cannot run on the wrong one.
                auto& dialog = dynamic_cast<CellFormatDialog&>(d);
                EXPECT_SJIS_EQ("セルの書式設定", d.GetText());
                TestHooks::PumpEvents();
                ClickTab(d, CellFormatDialog::kBorderPage);
                EXPECT_EQ(dialog.currentTab, CellFormatDialog::kBorderPage);
                ClickItem(d, dialog, CellFormatDialog::kLineColorButton);
                EXPECT_EQ(dialog.LineColor(), Rgb3(255, 0, 0));
                // Each click toggles the line, so three of them go on, off, on and leave it drawn.
                for (int i = 0; i < 3; ++i) {
                    ClickItem(d, dialog, CellFormatDialog::kTopLine);
                }
                ClickTab(d, CellFormatDialog::kPatternPage);
                ClickItem(d, dialog, CellFormatDialog::kFillColorButton);
                EXPECT_EQ(dialog.FindItem(CellFormatDialog::kCurrentFill).style.fill.color,
                          Rgb3(250, 240, 100));
                ClickItem(d, dialog, apply ? CellFormatDialog::kApply : CellFormatDialog::kCancel);
            });
            TestHooks::ChoosePopupItems({GridCommand::kFormat});
            RightClick(2, 2);
            TestHooks::PumpEvents();
            const CellFormat f = h.grid.sheet->EffectiveFormat(3, 2);
            // Line and fill together make up one step. Cancel takes none, although the same
            // settings were changed in the dialog.
            EXPECT_EQ(h.grid.sheet->CurrentStep(), steps + (apply ? 1 : 0));
            EXPECT_EQ(f.fill.color, apply ? Rgb3(250, 240, 100) : Rgb3(230, 230, 210));
            EXPECT_EQ(f.top.enabled && f.top.visible, apply);
            if (apply) {
                EXPECT_EQ(f.top.color, Rgb3(255, 0, 0));
                EXPECT_EQ(f.top.kind, PenStyle::kSolid);
            }
            EXPECT_FALSE(h.grid.sheet->EffectiveFormat(4, 2).top.enabled);
        }
    });
}

// The first selected cell has no top line, the second has one: 上線 gives both a drawn line.
TEST_F(GridMenu, TopLineOverCellsThatDifferIsDrawn)
{
    host.Run([this](GridHostDialog& h) {
        // The Rect is column 2, row 3, the lower of the two cells selected further down. Only its
        // top line is changed before the format is written back.
        FormatSummary lined = h.grid.sheet->RangeOf(Rect{2, 3, 2, 3}, false).GetFormat();
        lined.format.top.SetDefaults();
        lined.State(FormatSummary::kTop) = 1;
        lined.summarisedStates[FormatSummary::kTop] = 0;
        h.grid.sheet->RangeOf(Rect{2, 3, 2, 3}, false).SetFormat(lined);
        h.grid.SelectCell(2, 2, false);
        TestHooks::PressKey(h.grid, Vk::Down, true);
        TestHooks::OnDialogOpen(0, [](Dialog& d) {
            auto& dialog = dynamic_cast<CellFormatDialog&>(d);
            TestHooks::PumpEvents();
            // 2 is the state for cells that disagree, here row 2 without the line and row 3 with
            // it.
            EXPECT_EQ(dialog.summary.State(FormatSummary::kTop), 2);
            ClickTab(d, CellFormatDialog::kBorderPage);
            // A single click has to turn the line on for both. Taking the mixed state for "on"
            // would toggle it off in row 3 instead.
            ClickItem(d, dialog, CellFormatDialog::kTopLine);
            ClickItem(d, dialog, CellFormatDialog::kApply);
        });
        TestHooks::ChoosePopupItems({GridCommand::kFormat});
        RightClick(2, 2);
        for (int row : {2, 3}) {
            SCOPED_TRACE(row);
            const PenStyle top = h.grid.sheet->EffectiveFormat(row, 2).top;
            EXPECT_TRUE(top.enabled && top.visible);
            EXPECT_EQ(top.kind, PenStyle::kSolid);
        }
    });
}

// A quick double click on 上線 toggles the line twice, as two clicks do.
TEST_F(GridMenu, DoubleClickOnABorderButtonTogglesTwice)
{
    host.Run([this](GridHostDialog& h) {
        h.grid.SelectCell(2, 2, false);
        TestHooks::OnDialogOpen(0, [](Dialog& d) {
            auto& dialog = dynamic_cast<CellFormatDialog&>(d);
            TestHooks::PumpEvents();
            ClickTab(d, CellFormatDialog::kBorderPage);
            ClickItem(d, dialog, CellFormatDialog::kTopLine);
            ASSERT_TRUE(dialog.summary.format.top.visible);
            const Rect r = dialog.FindItem(CellFormatDialog::kTopLine).rect;
            // The line is on after the first click, so two toggles take it off and on again. If
            // the double click counted as one, the line would be off at the next check.
            TestHooks::DoubleClickAt(d, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            TestHooks::PumpEvents();
            EXPECT_TRUE(dialog.summary.format.top.visible);
            // One more single click must turn the line off, which shows that the button still
            // toggles normally after a double click.
            ClickItem(d, dialog, CellFormatDialog::kTopLine);
            EXPECT_FALSE(dialog.summary.format.top.visible);
            ClickItem(d, dialog, CellFormatDialog::kCancel);
        });
        TestHooks::ChoosePopupItems({GridCommand::kFormat});
        RightClick(2, 2);
    });
}

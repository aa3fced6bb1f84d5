#include <string>

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "DialogLayoutCheck.h"
#include "database/DatabaseIds.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/StickyNoteFile.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using namespace DatabaseIds;
using dbtest::WindowTest;

constexpr int kTitleColumn = 1;
constexpr int kMovesColumn = 7;  // 手数 among the columns shown at first
constexpr int kBlackColumn = 4;

class DatabaseList : public WindowTest {
protected:
    // The window's timer ticks only when the test says: clicks fall within one tick however
    // slowly they arrive.
    static void HoldTicks(DatabaseDialog& w) { TestHooks::HoldTimers(w, true); }
    // Lets a tick of the window's timer pass, so that a header click may sort.
    static void NextTick(DatabaseDialog& w)
    {
        TestHooks::AdvanceTimers(w, DatabaseDialog::kTimerInterval);
    }

    // The row of the view that shows the record titled "R<n>", 0 when none.
    static int RowOf(DatabaseDialog& w, int n)
    {
        for (int row = 1; row <= w.listModel.view.Count(); ++row) {
            if (w.listModel.RecordAt(row)->game.title == "R" + std::to_string(n)) {
                return row;
            }
        }
        return 0;
    }
};

}  // namespace

TEST(DatabaseListCaption, ShowsTheFileRowsPagesAndSelection)
{
    struct Case {
        int cursor, total, extent;
        const char* caption;
    };
    const Case cases[] = {
        {3, 120, 1, "default 3/120  全5Page"},      {3, 120, 4, "default 3/120  全5Page R=4"},
        {6, 120, -2, "default 6/120  全5Page R=4"}, {0, 0, 1, "default 0/0  全1Page"},
        {25, 25, 1, "default 25/25  全1Page"},      {26, 26, 1, "default 26/26  全2Page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ListPager pager;
        pager.cursor = c.cursor;
        pager.total = c.total;
        pager.extent = c.extent;
        EXPECT_SJIS_EQ(c.caption, DatabaseDialog::PageCaption("default", pager));
    }
}

TEST_F(DatabaseList, PagesByLinesButtonsAndKeys)
{
    RunOn(60, [](DatabaseDialog& w) {
        ListPager& pager = w.listModel.pager;
        EXPECT_EQ(w.grid.sheet->DataArea().y, 25);
        EXPECT_EQ(Cell(w, 1, kTitleColumn), "R1");
        TestHooks::Scroll(w.scrollBar, ScrollCode::LineDown);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.top, 2);
        EXPECT_EQ(Cell(w, 1, 0), "2");
        EXPECT_EQ(Cell(w, 25, 0), "26");
        EXPECT_EQ(pager.cursor, 1);  // line scrolling leaves the cursor
        Click(w, kNextPageButton);
        EXPECT_EQ(pager.top, 27);
        EXPECT_EQ(Cell(w, 1, 0), "27");
        EXPECT_EQ(Cell(w, 25, 0), "51");
        Click(w, kFirstPageButton);
        EXPECT_EQ(pager.top, 1);
        // Shift+PageDown extends the selection by a page.
        ClickRow(w, 3);
        TestHooks::PressKey(w.grid, Vk::Next, true);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.top, 26);
        EXPECT_EQ(pager.cursor, 3);
        EXPECT_EQ(pager.extent, 26);
        EXPECT_NE(w.commandBox.GetText().find("R=26"), std::string::npos);
        // A page key without Shift keeps the cursor on its visible row.
        TestHooks::PressKey(w.grid, Vk::Prior);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.top, 1);
    });
}

TEST_F(DatabaseList, LastPageOfTwentySixRowsAndShiftPageDownThere)
{
    RunOn(26, [](DatabaseDialog& w) {
        ListPager& pager = w.listModel.pager;
        EXPECT_TRUE(w.Item(kNextPageButton)->IsEnabled());
        EXPECT_FALSE(w.Item(kFirstPageButton)->IsEnabled());
        Click(w, kLastPageButton);
        EXPECT_EQ(pager.top, 26);
        EXPECT_EQ(pager.cursor, 26);
        EXPECT_EQ(w.grid.sheet->DataArea().y, 1);
        EXPECT_EQ(Cell(w, 1, kTitleColumn), "R26");
        EXPECT_FALSE(w.Item(kNextPageButton)->IsEnabled());
        TestHooks::PressKey(w.grid, Vk::Next, true);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.top, 26);
        EXPECT_EQ(pager.extent, 1);
    });
}

TEST_F(DatabaseList, ClicksArrowsHomeAndEndMoveTheCursor)
{
    RunOn(60, [](DatabaseDialog& w) {
        ListPager& pager = w.listModel.pager;
        ClickRow(w, 5);
        EXPECT_EQ(pager.cursor, 5);
        ClickRow(w, 2, true);  // upward
        EXPECT_EQ(pager.cursor, 5);
        EXPECT_EQ(pager.extent, -2);
        EXPECT_NE(w.commandBox.GetText().find("R=4"), std::string::npos);
        ClickRow(w, 25);
        TestHooks::PressKey(w.grid, Vk::Down);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.cursor, 26);
        EXPECT_EQ(pager.top, 2);  // the page follows
        TestHooks::PressKey(w.grid, Vk::End);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.cursor, 60);
        EXPECT_EQ(pager.top, 51);
        TestHooks::PressKey(w.grid, Vk::Home);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.cursor, 1);
        EXPECT_EQ(pager.top, 1);
        // A list key pressed elsewhere goes to the list.
        TestHooks::PressKey(*w.Item(kAddKindBox), Vk::Down);
        TestHooks::PumpEvents();
        EXPECT_EQ(pager.cursor, 2);
    });
}

// End after a selection grew by Shift+PageDown (or upward by Shift+click) selects the last row
// alone: the selection never runs past the list, and the record commands stay usable.
TEST_F(DatabaseList, EndAfterAWideSelectionKeepsItInsideTheList)
{
    RunOn(532, [](DatabaseDialog& w) {
        ListPager& pager = w.listModel.pager;
        for (bool upward : {false, true}) {
            SCOPED_TRACE(upward ? "upward" : "downward");
            if (upward) {
                ClickRow(w, 5);
                ClickRow(w, 2, true);
                ASSERT_EQ(pager.extent, -2);
            } else {
                ClickRow(w, 1);
                TestHooks::PressKey(w.grid, Vk::Next, true);
                TestHooks::PumpEvents();
                ASSERT_EQ(pager.extent, 26);
            }
            TestHooks::PressKey(w.grid, Vk::End);
            TestHooks::PumpEvents();
            EXPECT_EQ(pager.cursor, 532);
            EXPECT_EQ(pager.extent, 1);
            EXPECT_EQ(pager.top, 526);
            EXPECT_TRUE(pager.IsSelectionEndVisible());
            EXPECT_SJIS_EQ("test 532/532  全22Page", w.commandBox.GetText());
            for (int id : {kEditButton, kReplayButton, kRecordGameButton}) {
                SCOPED_TRACE(id);
                EXPECT_TRUE(w.Item(id)->IsEnabled());
            }
            TestHooks::PressKey(w.grid, Vk::Home);
            TestHooks::PumpEvents();
        }
    });
}

TEST_F(DatabaseList, HeaderClicksSortOncePerTickNewColumnsAscending)
{
    RunOn(30, [this](DatabaseDialog& w) {
        HoldTicks(w);
        NextTick(w);
        ClickHeader(w, kMovesColumn);
        ClickHeader(w, kMovesColumn);  // within the same tick: dropped
        EXPECT_EQ(w.columns.sortField, 13);
        EXPECT_EQ(w.columns.sortAscending, 1);
        // 0 moves first (an empty key), then 1, 2, ... 9 before 10.
        EXPECT_EQ(Cell(w, 1, kTitleColumn), "R30");
        EXPECT_EQ(Cell(w, 2, kTitleColumn), "R1");
        EXPECT_LT(RowOf(w, 9), RowOf(w, 10));
        EXPECT_EQ(w.listModel.pager.cursor, 1);
        NextTick(w);
        ClickHeader(w, kMovesColumn);
        EXPECT_EQ(w.columns.sortAscending, 0);
        EXPECT_EQ(Cell(w, 1, kTitleColumn), "R29");
        NextTick(w);
        ClickHeader(w, kBlackColumn);  // another column: ascending again
        EXPECT_EQ(w.columns.sortField, 8);
        EXPECT_EQ(w.columns.sortAscending, 1);
        EXPECT_EQ(Cell(w, 1, kBlackColumn), "B1  ");
        EXPECT_EQ(Cell(w, 2, kBlackColumn), "B10  ");
        // The row-number header sorts nothing.
        NextTick(w);
        ClickHeader(w, 0);
        EXPECT_EQ(w.columns.sortField, 8);
    });
}

// A change to a sorted list keeps it sorted: the re-sort is no header click and is never
// held back by the one-sort-a-tick rule.
TEST_F(DatabaseList, ChangesKeepASortedListSortedWithinTheSameTick)
{
    RunOn(30, [this](DatabaseDialog& w) {
        HoldTicks(w);
        NextTick(w);
        ClickHeader(w, kMovesColumn);
        // Still within the tick of that sort, however slowly the clicks arrive.
        ASSERT_EQ(w.sortAllowed, 0);
        ClickRow(w, 3);
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        Click(w, kDeleteButton);
        EXPECT_EQ(w.listModel.view.Count(), 29);
        for (int row = 2; row < 29; ++row) {
            const int a = w.listModel.RecordAt(row)->mainLine.Count();
            const int b = w.listModel.RecordAt(row + 1)->mainLine.Count();
            EXPECT_LE(a, b) << row;
        }
    });
}

TEST_F(DatabaseList, StickyNoteListShowsNotesAndMissingRecordsGrey)
{
    const std::string path = dbtest::WriteCollection(Data("notes.ki5"), 5);
    CollectionDocument written;
    written.path = path;
    ASSERT_TRUE(written.Open());
    StickyNoteFile notes;
    notes.fileName = StickyNoteFile::PathFor(path);
    StickyNote first;
    first.recordCode = written.records[2].header.autoCode;
    first.text = "良い手";
    first.stuckAt.date = Date{2020, 5, 1};
    StickyNote lost = first;
    lost.recordCode = 999;
    lost.text = "消えた";
    notes.notes.Add(first);
    notes.notes.Add(lost);
    ASSERT_TRUE(notes.Save(false));
    DatabaseDialog window;
    Run(window, path, [](DatabaseDialog& w) {
        EXPECT_TRUE(w.Item(kNoteListButton)->IsEnabled());
        EXPECT_FALSE(w.Item(kEndNoteListButton)->IsEnabled());
        Click(w, kNoteListButton);
        EXPECT_TRUE(w.IsStickyNoteList());
        EXPECT_EQ(w.grid.sheet->DataArea().y, 2);
        EXPECT_EQ(w.grid.GetCellText(0, 6), "付箋文字");
        EXPECT_EQ(Cell(w, 1, 2), "2");
        EXPECT_EQ(Cell(w, 1, 4), "B2");
        EXPECT_EQ(Cell(w, 1, 6), "良い手");
        EXPECT_EQ(Cell(w, 2, 1), "データなし");
        EXPECT_EQ(Cell(w, 2, 6), "消えた");
        const Color grey = w.grid.sheet->EffectiveFormat(2, 3).fill.color;
        EXPECT_EQ(grey.Red(), 230);
        const Color pink = w.grid.sheet->EffectiveFormat(1, 3).fill.color;
        EXPECT_EQ(pink.Red(), 255);
        EXPECT_EQ(pink.Green(), 245);
        EXPECT_TRUE(w.Item(kDeleteNoteButton)->IsEnabled());
        Click(w, kEndNoteListButton);
        EXPECT_FALSE(w.IsStickyNoteList());
        EXPECT_EQ(w.listModel.view.Count(), 5);
    });
}

TEST_F(DatabaseList, QuickViewDrawsTheCurrentRecordOverTheList)
{
    RunOn(10, [](DatabaseDialog& w) {
        ClickRow(w, 5);
        EXPECT_FALSE(w.grid.quickViewShown);
        Click(w, kQuickViewCheck);
        ASSERT_TRUE(w.grid.quickViewShown);
        const Rect r = w.grid.quickViewRect;
        EXPECT_EQ(r.Width(), r.Height());
        EXPECT_GE(r.Width(), 200);
        TestHooks::RenderToPng(w, testsupport::PicturePath("database-quick-view.png"));
        // Two rows selected: no picture.
        ClickRow(w, 6, true);
        EXPECT_FALSE(w.grid.quickViewShown);
    });
}

// Made smaller than it can show its controls, the window stops at its smallest size, where
// every control keeps its text whole and clear of the others. The list there has no scroll bar
// of its own beside the window's: the page's rows that it cannot show come into view with the
// cursor.
TEST_F(DatabaseList, StopsAtASizeThatKeepsItsControlsWholeWithOneScrollBar)
{
    RunOn(60, [](DatabaseDialog& w) {
        const PixelRect before = w.WindowRect();
        w.MoveWindow(before.left, before.top, 100, 100);
        SettleLayout(w);
        const PixelRect smallest = w.WindowRect();
        EXPECT_GT(smallest.Width(), before.Width() / 2);
        EXPECT_GT(smallest.Height(), before.Height() / 2);
        EXPECT_TRUE(TestHooks::RenderToPng(w, testsupport::PicturePath("database-smallest.png")));
        for (const std::string& fault :
             layouttest::LayoutFaults(w, *DialogResources::Find(DatabaseDialog::kResourceId))) {
            ADD_FAILURE() << fault;
        }
        EXPECT_FALSE(w.grid.VerticalBarShown());
        EXPECT_FALSE(w.grid.verticalBar.IsVisible());
        EXPECT_TRUE(w.scrollBar.IsVisible());
        ASSERT_LT(w.grid.view.LastVisibleCell().y, 25) << "the smallest list shows a whole page";
        ClickRow(w, 1);
        for (int row = 2; row <= 25; ++row) {
            TestHooks::PressKey(w.grid, Vk::Down);
            TestHooks::PumpEvents();
        }
        EXPECT_EQ(25, w.listModel.pager.cursor);
        EXPECT_EQ(25, w.grid.view.LastVisibleCell().y);
        EXPECT_TRUE(w.grid.view.IsVisible(25, 1));
        TestHooks::RenderToPng(w, testsupport::PicturePath("database-smallest-row25.png"));
    });
}

// The list scrolled right to its last columns at the window's smallest size, as a person does
// with the bar's arrow, shows from its first column again once the window is made larger, the
// bar's thumb at the left; once all its columns fit, without the bar. Made smaller again, it
// keeps its first column.
TEST_F(DatabaseList, AnEnlargedWindowShowsTheListFromItsFirstColumn)
{
    RunOn(30, [](DatabaseDialog& w) {
        for (const PixelSize size :
             {PixelSize{992, 699}, PixelSize{1280, 1000}, PixelSize{1920, 1000}}) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
            TestHooks::ResizeFromOutside(w, 1, 1);
            SettleLayout(w);
            ASSERT_TRUE(w.grid.HorizontalBarShown());
            for (int i = 0; i < 12; ++i) {
                TestHooks::Scroll(w.grid.horizontalBar, ScrollCode::LineDown);
                TestHooks::PumpEvents();
            }
            ASSERT_GT(w.grid.sheet->View().firstCell.x, 2);
            TestHooks::ResizeFromOutside(w, size.cx, size.cy);
            SettleLayout(w);
            TestHooks::RenderToPng(w, testsupport::PicturePath("database-enlarged-" +
                                                               std::to_string(size.cx) + ".png"));
            EXPECT_EQ(1, w.grid.sheet->View().firstCell.x);
            // タイトル stands right after the row numbers.
            EXPECT_EQ(w.grid.ColumnWidth(0), w.grid.view.ColumnPosition(kTitleColumn));
            if (w.grid.HorizontalBarShown()) {
                EXPECT_EQ(0, w.grid.horizontalBar.GetScrollPos()) << "the thumb stands at the left";
            } else {
                EXPECT_GE(w.grid.DrawingArea().Width(),
                          w.grid.view.ColumnPosition(w.grid.sheet->DataArea().x))
                    << "without the bar every column is in view";
            }
        }
        TestHooks::Scroll(w.grid.horizontalBar, ScrollCode::LineDown);
        TestHooks::ResizeFromOutside(w, 1280, 1000);
        SettleLayout(w);
        TestHooks::Scroll(w.grid.horizontalBar, ScrollCode::LineDown);
        TestHooks::PumpEvents();
        const int scrolled = w.grid.sheet->View().firstCell.x;
        ASSERT_EQ(2, scrolled);
        TestHooks::ResizeFromOutside(w, 1100, 1000);
        SettleLayout(w);
        EXPECT_EQ(scrolled, w.grid.sheet->View().firstCell.x) << "a narrowed list keeps its place";
        EXPECT_EQ(scrolled - 1, w.grid.horizontalBar.GetScrollPos());
    });
}

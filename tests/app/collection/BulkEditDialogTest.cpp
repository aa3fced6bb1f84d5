/*
 * Checks the two dialogs that edit many records at once: the bulk edit, which writes its checked
 * fields to the selected records, and the tournament list, which edits them as rows of a grid. The
 * fixture's Make fills a collection and selects the records with even numbers, so that the odd
 * ones show whether a dialog reached beyond the selection. Scripts act while a dialog is open;
 * afterwards the tests look at its changed value and at the modified mark of the records.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "app/collection/BulkEditDialog.h"
#include "app/collection/TournamentListDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// Shares one collection, its selection and an event table with a single known code between the
// tests of both dialogs.
class SelectedRecordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        environment = apptest::Environment();
        // Gives the code K01 a name to be looked up; other codes have no row.
        CodeRow& row = document.eventTable.AppendRow();
        row.code = "K01";
        row.name = "本因坊戦";
    }

    // n records; the selection holds the even ones (in list order).
    void Make(int n)
    {
        for (int i = 1; i <= n; ++i) {
            GameRecord& record = document.records.records.emplace_back();
            record.game.title = "第" + std::to_string(i) + "局";
            record.game.event.code = "E" + std::to_string(i);
            record.game.event.name = "name" + std::to_string(i);
            record.game.dates.inputDate = Date{2001, 2, 3};
        }
        // Made after the records have been added. Make(5) then selects 2 and 4, and Make(1)
        // selects nothing.
        selection = SelectionView(document.records);
        for (int i = 2; i <= n; i += 2) {
            selection.Add(i);
        }
    }

    // The caller keeps the dialog, because the tests read its changed value after it has closed.
    int RunBulk(const std::function<void(Dialog&)>& script, BulkEditDialog& dialog)
    {
        dialog.environment = &environment;
        dialog.document = &document;
        dialog.selection = selection;
        TestHooks::OnDialogOpen(BulkEditDialog::kResourceId, script);
        return dialog.DoModal();
    }

    bool AnyModified() const
    {
        for (const GameRecord& r : document.records.records) {
            if (r.modified) {
                return true;
            }
        }
        return false;
    }

    AppEnvironment environment;
    CollectionDocument document;
    SelectionView selection;
};

TEST_F(SelectedRecordsTest, BulkEditOpensWithTheFirstSelectedRecord)
{
    Make(4);
    BulkEditDialog dialog;
    RunBulk(
        [](Dialog& d) {
            // The labels show the first selected record, number 2, while the edit field for the
            // year starts empty.
            EXPECT_EQ("2001", d.GetItemText(BulkEditDialog::kYearLabelId));
            EXPECT_SJIS_EQ("第2局", d.GetItemText(BulkEditDialog::kTitleId));
            EXPECT_EQ("E2", d.GetItemText(BulkEditDialog::kEventId));
            EXPECT_EQ("", d.GetItemText(BulkEditDialog::kYearId));
            // Fields are enabled only while their box is checked.
            EXPECT_FALSE(d.Item(BulkEditDialog::kYearId)->IsEnabled());
            EXPECT_FALSE(d.Item(BulkEditDialog::kTitleId)->IsEnabled());
            TestHooks::ClickItem(d, BulkEditDialog::kDateCheckId);
            EXPECT_TRUE(d.Item(BulkEditDialog::kDayId)->IsEnabled());
            // This button copies the date of the first selected record into the edit fields, which
            // were empty until now.
            TestHooks::ClickItem(d, BulkEditDialog::kFirstId);
            EXPECT_EQ("2001", d.GetItemText(BulkEditDialog::kYearId));
            EXPECT_EQ("3", d.GetItemText(BulkEditDialog::kDayId));
            TestHooks::RenderToPng(d, testsupport::PicturePath("app-bulk-edit.png"));
            TestHooks::ClickItem(d, DialogResult::Cancel);
        },
        dialog);
    // The fields were filled in, but Cancel must write nothing and mark no record.
    EXPECT_EQ(0, dialog.changed);
    EXPECT_FALSE(AnyModified());
}

TEST_F(SelectedRecordsTest, BulkEditWritesOnlyTheCheckedFieldsOfTheSelection)
{
    Make(5);
    BulkEditDialog dialog;
    RunBulk(
        [](Dialog& d) {
            TestHooks::ClickItem(d, BulkEditDialog::kDateCheckId);
            // The number is taken from the front of the text, so this gives 1999. The empty month
            // and the "x" for the day both give 0, hence the expected Date{1999, 0, 0}.
            d.SetItemText(BulkEditDialog::kYearId, "1999年");
            d.SetItemText(BulkEditDialog::kMonthId, "");
            d.SetItemText(BulkEditDialog::kDayId, "x");
            TestHooks::ClickItem(d, BulkEditDialog::kEventCheckId);
            d.SetItemText(BulkEditDialog::kEventId, "K01");
            // The box of the title is not checked, so this text must be dropped. The loop below
            // relies on it, since it tells the records apart by their titles.
            d.SetItemText(BulkEditDialog::kTitleId, "not written");
            TestHooks::ClickItem(d, DialogResult::Ok);
        },
        dialog);
    // Two records were written and the value is 1, so it is a flag and not a count.
    EXPECT_EQ(1, dialog.changed);
    for (const GameRecord& r : document.records.records) {
        const bool selected = r.game.title == "第2局" || r.game.title == "第4局";
        SCOPED_TRACE(r.game.title);
        EXPECT_EQ(selected, r.modified);
        const Date expected = selected ? Date{1999, 0, 0} : Date{2001, 2, 3};
        EXPECT_EQ(expected, r.game.dates.inputDate);
        EXPECT_EQ(selected, r.game.event.code == "K01");
        if (selected) {
            // Just the code was typed; the name comes from the event table and replaces "name2" or
            // "name4".
            EXPECT_SJIS_EQ("本因坊戦", r.game.event.name);
        }
    }

    // An unknown code is stored with an empty name; no box checked changes nothing.
    BulkEditDialog second;
    RunBulk(
        [](Dialog& d) {
            TestHooks::ClickItem(d, BulkEditDialog::kEventCheckId);
            d.SetItemText(BulkEditDialog::kEventId, "ZZ");
            TestHooks::ClickItem(d, DialogResult::Ok);
        },
        second);
    // Records count from 1, so this is the first selected one.
    EXPECT_EQ("ZZ", document.records[2].game.event.code);
    EXPECT_EQ("", document.records[2].game.event.name);
    // The runs above left their marks, which would make AnyModified true before the third dialog
    // did anything.
    for (GameRecord& r : document.records.records) {
        r.modified = false;
    }
    BulkEditDialog third;
    RunBulk([](Dialog& d) { TestHooks::ClickItem(d, DialogResult::Ok); }, third);
    EXPECT_EQ(0, third.changed);
    EXPECT_FALSE(AnyModified());
}

TEST_F(SelectedRecordsTest, ListEditShowsAndRewritesTheFirstHundred)
{
    Make(300);  // 150 selected: records 2, 4, .., 300
    TournamentListDialog dialog;
    dialog.environment = &environment;
    dialog.selection = selection;
    TestHooks::OnDialogOpen(TournamentListDialog::kResourceId, [](Dialog& d) {
        auto& list = static_cast<TournamentListDialog&>(d);
        // Of the 150 selected records the grid takes 100 rows, with 3 columns each.
        EXPECT_EQ(100, list.grid.sheet->DataArea().y);
        EXPECT_EQ(3, list.grid.sheet->DataArea().x);
        EXPECT_EQ("E2", list.grid.GetCellText(1, 1));
        // Row n shows record 2n, so the last row, 100, is record 200; column 2 is the event name.
        EXPECT_EQ("name200", list.grid.GetCellText(100, 2));
        // Row 3 is record 6, and column 3 is the subtitle checked after closing.
        list.grid.SetCellText(3, 3, "sub");
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-list-edit.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(DialogResult::Ok, dialog.DoModal());
    EXPECT_EQ(1, dialog.changed);
    EXPECT_EQ("sub", document.records[6].game.event.subtitle);
    // Records 202 to 300 are selected as well, but they lie past the hundredth row and must stay
    // unmarked like the odd ones.
    for (int i = 1; i <= 300; ++i) {
        // Shown rows are marked even when nothing in them changed.
        const bool shown = i % 2 == 0 && i <= 200;
        EXPECT_EQ(shown, document.records[i].modified) << i;
    }
}

}  // namespace

/*
 * Opens the list display settings on the fixture's column table and checks what OK, Cancel and the
 * defaults button do to it. Run hands the open dialog to a script, which clicks boxes and has to
 * close it; the table is examined after the return. Tests that compare with the starting state
 * copy the table first, because the dialog is given the fixture's own. The last test compares
 * drawn pixels instead.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/collection/ListDisplaySettingsDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/ShownPixels.h"
#include "support/TestSupport.h"

namespace {

using Box = ListDisplaySettingsDialog::ColumnBox;

class ListDisplaySettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        columns.DefineColumns();
    }

    // The dialog reaches columns by pointer, so what OK stores is there as soon as DoModal
    // returns.
    int Run(const std::function<void(Dialog&)>& script)
    {
        ListDisplaySettingsDialog dialog;
        dialog.columns = &columns;
        TestHooks::OnDialogOpen(ListDisplaySettingsDialog::kResourceId, script);
        return dialog.DoModal();
    }

    ColumnTable columns;
};

TEST_F(ListDisplaySettingsTest, EveryColumnBoxStandsForItsFieldOnce)
{
    std::set<int> ids;
    std::set<int> fields;
    for (const Box& box : ListDisplaySettingsDialog::kColumnBoxes) {
        ids.insert(box.id);
        fields.insert(box.fieldId);
    }
    EXPECT_EQ(29u, ids.size());
    EXPECT_EQ(29u, fields.size());
    // The set is sorted, so these are the smallest and largest fields. 29 different whole numbers
    // from 1 to 29 leave no gap.
    EXPECT_EQ(1, *fields.begin());
    EXPECT_EQ(29, *fields.rbegin());
}

// Each of the 31 boxes toggled alone: OK changes exactly its flag.
TEST_F(ListDisplaySettingsTest, EachBoxTurnsItsOwnFlag)
{
    for (const Box& box : ListDisplaySettingsDialog::kColumnBoxes) {
        SCOPED_TRACE(box.id);
        // Undoes the toggle of the box before, so each one starts from the same table.
        columns.DefineColumns();
        const ColumnTable before = columns;
        Run([&](Dialog& d) {
            // The box also has to open showing its field's flag, before anything is clicked.
            EXPECT_EQ(before.FieldEntry(box.fieldId).flag, d.IsDlgButtonChecked(box.id));
            TestHooks::ClickItem(d, box.id);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        for (int field = 1; field <= ColumnTable::kFieldCount; ++field) {
            // XOR with 1 turns the clicked field's flag from 0 to 1 or from 1 to 0; XOR with 0
            // leaves the others as they were.
            const int expected = before.FieldEntry(field).flag ^ (field == box.fieldId ? 1 : 0);
            EXPECT_EQ(expected, columns.FieldEntry(field).flag) << "field " << field;
        }
        EXPECT_EQ(before.showCodes, columns.showCodes);
    }
    // These two boxes set values of the whole table, not a field's flag. Both values start at 0,
    // and only the clicked one may become 1.
    for (int id :
         {ListDisplaySettingsDialog::kShowCodesId, ListDisplaySettingsDialog::kEraDatesId}) {
        SCOPED_TRACE(id);
        columns.DefineColumns();
        columns.showCodes = 0;
        columns.eraDates = 0;
        Run([&](Dialog& d) {
            TestHooks::ClickItem(d, id);
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        EXPECT_EQ(id == ListDisplaySettingsDialog::kShowCodesId, columns.showCodes == 1);
        EXPECT_EQ(id == ListDisplaySettingsDialog::kEraDatesId, columns.eraDates == 1);
    }
}

// All flags start at 1, so the button has to clear each field outside the nine. It also resets
// showCodes, but leaves eraDates at 1 and sortField at 7.
TEST_F(ListDisplaySettingsTest, DefaultsThenOkShowTheNineDefaultColumns)
{
    for (int field = 1; field <= ColumnTable::kFieldCount; ++field) {
        columns.FieldEntry(field).flag = 1;
    }
    columns.showCodes = 1;
    columns.eraDates = 1;
    columns.sortField = 7;
    Run([](Dialog& d) {
        TestHooks::ClickItem(d, ListDisplaySettingsDialog::kDefaultsId);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    const std::set<int> shown = {2, 5, 6, 8, 9, 12, 13, 17, 18};
    for (int field = 1; field <= ColumnTable::kFieldCount; ++field) {
        EXPECT_EQ(shown.count(field) == 1, columns.FieldEntry(field).flag == 1) << field;
    }
    EXPECT_EQ(0, columns.showCodes);
    EXPECT_EQ(1, columns.eraDates);
    EXPECT_EQ(7, columns.sortField);
}

TEST_F(ListDisplaySettingsTest, CancelAfterDefaultsLeavesTheTable)
{
    // Field 1 is not among the default columns and field 2 is, so both flags would change if
    // Cancel let the defaults through.
    columns.FieldEntry(1).flag = 1;
    columns.FieldEntry(2).flag = 0;
    const ColumnTable before = columns;
    Run([](Dialog& d) {
        TestHooks::ClickItem(d, ListDisplaySettingsDialog::kDefaultsId);
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    EXPECT_EQ(before.ToText(), columns.ToText());
}

// OK turns a width of 0 into 30 even for columns that are switched off, and a list with no column
// shown is stored as it is.
TEST_F(ListDisplaySettingsTest, ZeroWidthsComeBackAsThirtyAndAllOffIsKept)
{
    columns.FieldEntry(5).number = 0;
    columns.FieldEntry(8).number = 0;
    Run([](Dialog& d) {
        for (const Box& box : ListDisplaySettingsDialog::kColumnBoxes) {
            // Sets the state outright; a click would switch on the boxes that start off.
            d.CheckDlgButton(box.id, 0);
        }
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-list-display-settings.png"));
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    EXPECT_EQ(30, columns.FieldEntry(5).number);
    EXPECT_EQ(30, columns.FieldEntry(8).number);
    EXPECT_EQ(0, columns.CountShown());
}

}  // namespace

// "デフォルトに戻す" checks and unchecks boxes by the program: each is drawn afresh over the
// dialog, not over its old self (which turned its text bold).
TEST_F(ListDisplaySettingsTest, BoxesResetByTheDefaultsLookAsAFreshPaintingShowsThem)
{
    columns.showCodes = 1;
    for (const Box& box : ListDisplaySettingsDialog::kColumnBoxes) {
        FlagNumber& entry = columns.FieldEntry(box.fieldId);
        // Inverting the flags gives the defaults button boxes to check as well as boxes to
        // uncheck.
        entry.flag = entry.flag ? 0 : 1;
    }
    Run([](Dialog& d) {
        // The opening state has to be painted first, or there would be no old drawing under the
        // reset boxes. The second pump lets the reset boxes paint before they are compared.
        TestHooks::PumpEvents();
        TestHooks::ClickItem(d, ListDisplaySettingsDialog::kDefaultsId);
        TestHooks::PumpEvents();
        EXPECT_EQ(testsupport::PixelsShownOtherwise(d, "app-179-after-defaults.png"), 0);
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
}

/*
 * Runs the database info dialog through a table of cases, each with starting flags, clicks and a
 * closing button, and checks the header's flags, the changed value and whether the move box is
 * enabled. The dialog works through a pointer on a local header, which takes the new flags on OK
 * and stays as it was on Cancel. Header and dialog are made anew for each case.
 */
#include <gtest/gtest.h>

#include "app/collection/DatabaseInfoDialog.h"
#include "formats/collection/CollectionHeader.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"

namespace {

struct InfoCase {
    const char* name;
    bool edit;
    bool move;
    // The order counts: in "editing on again" the move box is disabled until the edit box has been
    // clicked.
    std::vector<int> clicks;  // check boxes clicked, in order
    int close;                // OK or Cancel
    bool editAfter;
    bool moveAfter;
    bool moveEnabled;  // when closing
    // Follows the closing button and not the flags: 1 after OK, 0 after Cancel.
    int changed;
};

TEST(DatabaseInfoDialog, FlagsEnableRuleAndResult)
{
    Platform::EnsureApplication();
    const int ok = DialogResult::Ok;
    const int cancel = DialogResult::Cancel;
    const int edit = DatabaseInfoDialog::kEditAllowedId;
    const int move = DatabaseInfoDialog::kMoveAllowedId;
    const InfoCase cases[] = {
        {"unchanged OK still reports a change", true, true, {}, ok, true, true, true, 1},
        // Unchecking editing disables moving but keeps its check, which OK stores.
        {"editing off keeps moving", true, true, {edit}, ok, false, true, false, 1},
        {"moving off", true, true, {move}, ok, true, false, true, 1},
        {"editing on again", false, false, {edit, move}, ok, true, true, true, 1},
        {"cancel changes nothing", true, true, {edit, move}, cancel, true, true, false, 0},
        {"opened without editing", false, true, {}, ok, false, true, false, 1},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestHooks::Reset();
        CollectionHeader header;
        header.editAllowed = c.edit;
        header.moveAllowed = c.move;
        DatabaseInfoDialog dialog;
        dialog.header = &header;
        bool moveEnabled = false;
        TestHooks::OnDialogOpen(DatabaseInfoDialog::kResourceId, [&](Dialog& d) {
            for (int id : c.clicks) {
                TestHooks::ClickItem(d, id);
            }
            // Read before the closing click, while the dialog is still open.
            moveEnabled = d.Item(move)->IsEnabled();
            TestHooks::ClickItem(d, c.close);
        });
        EXPECT_EQ(c.close, dialog.DoModal());
        EXPECT_EQ(c.editAfter, header.editAllowed);
        EXPECT_EQ(c.moveAfter, header.moveAllowed);
        EXPECT_EQ(c.moveEnabled, moveEnabled);
        EXPECT_EQ(c.changed, dialog.changed);
    }
}

}  // namespace

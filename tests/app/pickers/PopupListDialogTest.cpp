/*
 * Opens a popup list dialog with four entries and checks where it appears and what it reports when
 * it closes. Each test registers a script for the dialog's resource, calls DoModal, and reads
 * chosen and chosenText after the script has ended the dialog. The dialog object outlives its
 * window, so the results stay readable.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/pickers/PopupListDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

class PopupList : public testing::Test {
protected:
    void SetUp() override
    {
        // The dialog member is already constructed when SetUp runs; the application is in place by
        // the time DoModal is called.
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
        for (const char* rank : {"九段", "八段", "名人", "碁聖"}) {
            dialog.items.Add(rank);
        }
    }

    PopupListDialog dialog;
};

}  // namespace

TEST_F(PopupList, OpensAtTheGivenPointAndReturnsTheChosenText)
{
    dialog.position = Point{130, 170};
    PixelRect placed;
    int count = 0;
    TestHooks::OnDialogOpen(PopupListDialog::kResourceId, [&](Dialog& d) {
        placed = d.WindowRect();
        count = dialog.list.GetCount();
        TestHooks::RenderToPng(d, testsupport::PicturePath("app-popup-list.png"));
        // Selections count from 1, so 3 is 名人.
        dialog.list.SetSelection(3);
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    // Within the popup's thin border.
    EXPECT_NEAR(placed.left, 130, 3);
    EXPECT_NEAR(placed.top, 170, 3);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(dialog.chosen, 1);
    EXPECT_SJIS_EQ("名人", dialog.chosenText);
}

TEST_F(PopupList, PositionZeroStaysWhereTheDialogOpensAndOkWithoutAnItemGivesEmptyText)
{
    PixelRect unplaced;
    TestHooks::OnDialogOpen(PopupListDialog::kResourceId, [&](Dialog& d) {
        unplaced = d.WindowRect();
        TestHooks::ClickItem(d, DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.chosen, 1);
    // OK reports chosen as 1 even with nothing selected, so a caller that needs an item has to
    // look at the text as well.
    EXPECT_TRUE(dialog.chosenText.empty());

    PopupListDialog placed;
    placed.items = dialog.items;
    // The x is 40 off the place found in the first run, so a dialog that obeyed it in spite of y 0
    // would show up in the left edge below.
    placed.position = Point{unplaced.left + 40, 0};  // y 0: not moved
    PixelRect where;
    TestHooks::OnDialogOpen(PopupListDialog::kResourceId, [&](Dialog& d) {
        where = d.WindowRect();
        TestHooks::ClickItem(d, DialogResult::Cancel);
    });
    placed.DoModal();
    EXPECT_EQ(where.left, unplaced.left);
    EXPECT_EQ(where.top, unplaced.top);
    EXPECT_EQ(placed.chosen, 0);
}

TEST_F(PopupList, DoubleClickChoosesTheItem)
{
    TestHooks::OnDialogOpen(PopupListDialog::kResourceId, [&](Dialog& d) {
        // The notification carries no row; the dialog takes the item from the selection, so that
        // is set first.
        dialog.list.SetSelection(2);
        // A double click notifies the dialog as the list box does.
        d.PostCommand(PopupListDialog::kListId, Notify::DblClk);
        // The posted command waits in the queue until events are pumped.
        TestHooks::PumpEvents();
        // Normally closed by now. If the double click did nothing, Cancel ends the modal loop and
        // the test fails on chosen instead of waiting.
        if (d.IsRunning()) {
            TestHooks::ClickItem(d, DialogResult::Cancel);
        }
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.chosen, 1);
    EXPECT_SJIS_EQ("八段", dialog.chosenText);
}

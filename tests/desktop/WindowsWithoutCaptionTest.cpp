// A window without a caption stands outside the window manager's care, so the keyboard is
// handed to it and back from it by the program: the keys reach it while it is open, also after
// a click on the window it belongs to, and reach that window again once it has closed.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "app/pickers/PopupListDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "database/DatabaseIds.h"
#include "platform/windows/TestHooks.h"

namespace {

class WindowsWithoutCaption : public DesktopFixture {
protected:
    // The keys go to the window, as the X server says, once the window manager has handled
    // what came before (a click it answers by giving another window the keys).
    bool KeysReach(DesktopProbe::Xid id)
    {
        return probe.WaitForManager() &&
               DesktopProbe::WaitFor([&] { return probe.InputFocus() == id; });
    }
};

}  // namespace

// The rank list that pops up in the game information: a click on the game information while it
// is open brings the list forward with the keys, Esc closes the list, and Esc then closes the
// game information.
TEST_F(WindowsWithoutCaption, TakeTheKeysAndGiveThemBackToTheirWindowAsTheyClose)
{
    if (!DesktopProbe::CanType()) {
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }
    Start([&](Dialog& window, DesktopProbe::Xid windowId) {
        OpenFrom(window, DatabaseIds::kGameInfoButton, GameInfoDialog::kResourceId,
                 [&](Dialog& info, DesktopProbe::Xid infoId) {
                     bool popped = false;
                     TestHooks::OnDialogOpen(PopupListDialog::kResourceId, [&](Dialog& list) {
                         popped = true;
                         const DesktopProbe::Xid listId = DesktopProbe::IdOf(list);
                         EXPECT_TRUE(DesktopProbe::WaitFor([&] { return probe.IsFramed(listId); }))
                             << "the list is not on the screen";
                         EXPECT_TRUE(KeysReach(listId)) << "the list opened without the keys";
                         const PixelRect outer = probe.OuterRect(infoId);
                         probe.Click(outer.left + 40, outer.bottom - 40);
                         EXPECT_TRUE(KeysReach(listId))
                             << "a click on its window left the list without the keys";
                         probe.Keys("Escape");
                         EXPECT_TRUE(DesktopProbe::WaitFor([&] { return !list.IsVisible(); }))
                             << "Esc did not close the list";
                         if (list.IsVisible()) {
                             list.EndDialog(DialogResult::Cancel);
                         }
                     });
                     TestHooks::ClickItem(info, GameInfoDialog::kBlackRankPicker);
                     EXPECT_TRUE(popped) << "the list did not pop up";
                     if (popped) {
                         EXPECT_TRUE(KeysReach(infoId))
                             << "the keys did not come back to its window";
                         probe.Keys("Escape");
                         EXPECT_TRUE(DesktopProbe::WaitFor([&] { return !info.IsVisible(); }))
                             << "Esc did not close the game information";
                     }
                     if (info.IsVisible()) {
                         info.EndDialog(DialogResult::Cancel);
                     }
                 });
        Close(window, windowId);
    });
}

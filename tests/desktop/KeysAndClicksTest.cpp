// What a person's keys and clicks reach on the desktop: a window that waits for another brings
// that one forward, restored if it was minimised, and a menu closed with Esc leaves the keys
// with its window.
#include <string>

#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "database/DatabaseIds.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/replay/ReplayDialog.h"
#include "platform/windows/TestHooks.h"

namespace {

using KeysAndClicks = DesktopFixture;

PixelPoint Middle(const PixelRect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

// While the replay runs, the database window waits for it. Chosen in the task bar or the
// window switcher, the database window brings the replay forward. Where the desktop lets the
// replay be minimised with its box, a click on the database window, or a key typed into it,
// brings it back, restored and active; where the desktop minimises the database window with
// it, the database window chosen again does.
TEST_F(KeysAndClicks, AWindowThatWaitsBringsForwardTheWindowItWaitsFor)
{
    if (!DesktopProbe::CanType()) {
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }
    Start([&](Dialog& window, DesktopProbe::Xid windowId) {
        OpenFrom(window, DatabaseIds::kReplayButton, ReplayDialog::kResourceId,
                 [&](Dialog& replay, DesktopProbe::Xid replayId) {
                     auto forward = [&] {
                         return !probe.Has(replayId, "HIDDEN") && probe.ActiveWindow() == replayId;
                     };
                     probe.Activate(windowId);
                     EXPECT_TRUE(DesktopProbe::WaitFor(forward))
                         << "the database window came forward without the replay it waits for";
                     const std::function<void()> reach[] = {
                         [&] {
                             const PixelPoint p = Middle(probe.OuterRect(windowId));
                             probe.Click(p.x, p.y);
                         },
                         [&] { probe.Keys("Next"); },
                     };
                     for (const auto& reachTheWindow : reach) {
                         if (!probe.Allows(replayId, "MINIMIZE")) {
                             break;
                         }
                         probe.Minimize(replayId);
                         ASSERT_TRUE(
                             DesktopProbe::WaitFor([&] { return probe.Has(replayId, "HIDDEN"); }));
                         if (probe.Has(windowId, "HIDDEN")) {
                             // The desktop took the owner along: it comes back from the window
                             // switcher.
                             probe.Activate(windowId);
                         } else {
                             reachTheWindow();
                         }
                         EXPECT_TRUE(DesktopProbe::WaitFor(forward))
                             << "the replay stays hidden behind the window that waits for it";
                     }
                     replay.EndDialog(DialogResult::Cancel);
                 });
        Close(window, windowId);
    });
}

// Alt+V opens the view menu, Esc closes it: the keys are the window's again at once, and F1
// opens the help, in the database window and in the record editor.
TEST_F(KeysAndClicks, AMenuClosedWithEscGivesTheKeysBackToItsWindow)
{
    if (!DesktopProbe::CanType()) {
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }
    auto menuThenHelp = [&](Dialog& d) {
        const size_t before = TestHooks::StartedProcesses().size();
        probe.Keys("alt+v");
        ASSERT_TRUE(DesktopProbe::WaitFor([] { return TestHooks::IsMenuOpen(); }));
        probe.Keys("Escape");
        EXPECT_TRUE(DesktopProbe::WaitFor([&] {
            return !TestHooks::IsMenuOpen() && TestHooks::KeysGoTo(d);
        })) << "the menu bar keeps the keys";
        probe.Keys("F1");
        EXPECT_TRUE(DesktopProbe::WaitFor([&] {
            return TestHooks::StartedProcesses().size() > before;
        })) << "F1 opened no help";
    };
    Start([&](Dialog& window, DesktopProbe::Xid windowId) {
        {
            SCOPED_TRACE("database window");
            menuThenHelp(window);
        }
        OpenFrom(window, DatabaseIds::kEditButton, RecordEditDialog::kResourceId,
                 [&](Dialog& editor, DesktopProbe::Xid) {
                     SCOPED_TRACE("record editor");
                     menuThenHelp(editor);
                     editor.EndDialog(DialogResult::Cancel);
                 });
        Close(window, windowId);
    });
}

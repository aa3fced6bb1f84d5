// The program's file and folder dialogs on a desktop with a window manager and a panel, each
// opened as a person opens it: it belongs to the window it opens over (the window manager keeps
// it above that window), shows that window's icon, leaves the program one entry in the task
// list, and can be maximised as it can be resized.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "FileDialogOpenings.h"
#include "database/DatabaseDialog.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

class FileDialogs : public DesktopFixture {
protected:
    // What the desktop says of the file dialog `id`, opened over `owner` while the program's
    // main window is `window`.
    void ExpectBelongsTo(DesktopProbe::Xid id, DesktopProbe::Xid owner, DesktopProbe::Xid window)
    {
        EXPECT_EQ(probe.TransientFor(id), owner) << "it belongs to another window";
        const std::vector<uint32_t> icon = probe.Icon(id);
        EXPECT_FALSE(icon.empty()) << "no icon";
        EXPECT_TRUE(icon == probe.Icon(owner)) << "an icon other than its window's";
        if (probe.KeepsClientList()) {
            EXPECT_EQ(probe.TaskList(), std::vector<DesktopProbe::Xid>{window})
                << "the task list holds other entries than the program's main window";
        }
        if (!probe.AllowedActions(id).empty()) {
            EXPECT_TRUE(probe.Allows(id, "MAXIMIZE_VERT")) << "it cannot be maximised";
        }
    }
};

}  // namespace

TEST_F(FileDialogs, BelongToTheWindowTheyOpenOverWithItsIconAndNoTaskListEntryOfTheirOwn)
{
    int n = 0;
    for (const filedialogs::FileDialogOpening& opening : filedialogs::Openings()) {
        SCOPED_TRACE(testsupport::Readable(opening.title));
        const std::string picture = "desktop/" + DesktopProbe::WindowManagerName() +
                                    "/file-dialog-" + std::to_string(++n) + ".png";
        Start([&](Dialog& window, DesktopProbe::Xid windowId) {
            bool shown = false;
            filedialogs::Open(static_cast<DatabaseDialog&>(window), opening, [&](Dialog& owner) {
                const DesktopProbe::Xid ownerId = DesktopProbe::IdOf(owner);
                TestHooks::WhileFileDialogShown([&, ownerId](unsigned long native) {
                    shown = true;
                    const auto id = static_cast<DesktopProbe::Xid>(native);
                    ASSERT_TRUE(DesktopProbe::WaitFor([&] { return probe.IsFramed(id); }));
                    EXPECT_EQ(testsupport::Readable(opening.title), probe.TitleOf(id));
                    ExpectBelongsTo(id, ownerId, windowId);
                    TestHooks::PumpEvents();
                    TestHooks::SaveScreenPng(testsupport::PicturePath(picture));
                });
            });
            EXPECT_TRUE(shown) << "the dialog did not open";
            window.EndDialog(DialogResult::Cancel);
        });
    }
}

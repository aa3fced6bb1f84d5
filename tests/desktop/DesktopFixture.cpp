/*
 * Opens a dialog modally and drives it from a hook registered beforehand, because DoModal returns
 * only once the dialog has ended. The hook waits until the window manager has framed the window,
 * then hands it to the test's script, which must end it. A flag set after the script shows whether
 * the run got that far.
 */
#include "DesktopFixture.h"

#include <gtest/gtest.h>

#include "database/DatabaseDialog.h"
#include "platform/windows/TestHooks.h"

void DesktopFixture::Start(const std::function<void(Dialog&, DesktopProbe::Xid)>& script)
{
    DatabaseDialog window;
    window.environment = &world.environment;
    window.document.path = world.document.path;
    bool ran = false;
    TestHooks::OnDialogOpen(DatabaseDialog::kResourceId, [&](Dialog& d) {
        const DesktopProbe::Xid id = DesktopProbe::IdOf(d);
        // A failed ASSERT leaves this lambda alone: the script is skipped and ran stays false.
        ASSERT_TRUE(DesktopProbe::WaitFor([&] { return probe.IsFramed(id); }));
        script(d, id);
        ran = true;
    });
    window.DoModal();
    EXPECT_TRUE(ran) << "the database window did not open";
}

void DesktopFixture::OpenFrom(Dialog& window, int button, int resourceId,
                              const std::function<void(Dialog&, DesktopProbe::Xid)>& script)
{
    bool ran = false;
    TestHooks::OnDialogOpen(resourceId, [&](Dialog& d) {
        const DesktopProbe::Xid id = DesktopProbe::IdOf(d);
        ASSERT_TRUE(DesktopProbe::WaitFor([&] { return probe.IsFramed(id); }));
        script(d, id);
        ran = true;
    });
    TestHooks::ClickItem(window, button);
    TestHooks::PumpEvents();
    EXPECT_TRUE(ran) << "dialog " << resourceId << " did not open";
}

void DesktopFixture::Close(Dialog& d, DesktopProbe::Xid id)
{
    probe.Close(id);
    EXPECT_TRUE(DesktopProbe::WaitFor([&] { return !d.IsVisible(); }));
    if (d.IsVisible()) {
        d.EndDialog(DialogResult::Cancel);  // so that the test goes on, failed, rather than hang
    }
}

#include "support/GrowingSupport.h"

#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"
#include "ui/controls/SkinDialog.h"

namespace testsupport {

::testing::AssertionResult UncoversNothingDark(SkinDialog& dialog, int width, int height,
                                               const std::string& name, PixelRect& before)
{
    before = dialog.ClientRect();
    // The relayout waits for the test's tick: the controls keep their places however long the
    // growth takes to show.
    TestHooks::HoldTimers(dialog, true);
    const PixelRect frame = dialog.WindowRect();
    dialog.MoveWindow(frame.left, frame.top, width, height);
    TestHooks::PumpEvents();
    const bool waited = dialog.relayoutPending == 1;
    GdiBitmap shown;
    const bool grabbed = dialog.GrabShown(shown);
    TestHooks::HoldTimers(dialog, false);
    if (!waited) {
        return ::testing::AssertionFailure() << name << ": the relayout did not wait";
    }
    if (!grabbed) {
        return ::testing::AssertionFailure() << name << ": the dialog is not on the screen";
    }
    shown.SavePng(PicturePath(name + ".png"));
    const PixelSize grown = shown.Size();
    if (grown.cx < before.right + 100 || grown.cy < before.bottom + 100) {
        return ::testing::AssertionFailure()
               << name << ": grew only to " << grown.cx << " x " << grown.cy << " from "
               << before.right << " x " << before.bottom;
    }
    const int right = DarkPixels(shown, {before.right, 0, grown.cx, grown.cy});
    const int below = DarkPixels(shown, {0, before.bottom, grown.cx, grown.cy});
    if (right + below > 0) {
        return ::testing::AssertionFailure() << name << ": " << right << " dark pixels right of "
                                             << "the old size, " << below << " below it";
    }
    return ::testing::AssertionSuccess();
}

bool SettleRelayout(SkinDialog& dialog)
{
    return TestHooks::PumpEventsUntil([&dialog] {
        if (dialog.relayoutPending) {
            return false;
        }
        // The repaint that follows the relayout, run now rather than when the window system
        // comes to it: it may size the dialog again (a pane that asks for the room its lines
        // need when it is drawn).
        dialog.UpdateWindow();
        TestHooks::PumpEvents();
        return dialog.relayoutPending == 0;
    });
}

}  // namespace testsupport

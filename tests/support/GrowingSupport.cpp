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
    dialog.stopwatch.Start();  // the relayout waits its delay: the controls keep their places
    const PixelRect frame = dialog.WindowRect();
    dialog.MoveWindow(frame.left, frame.top, width, height);
    TestHooks::PumpEvents();
    if (dialog.relayoutPending != 1) {
        return ::testing::AssertionFailure() << name << ": the relayout did not wait";
    }
    GdiBitmap shown;
    if (!dialog.GrabShown(shown)) {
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

}  // namespace testsupport

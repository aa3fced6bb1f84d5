#include "support/ScreenTestSupport.h"

#include <algorithm>

#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"

namespace testsupport {

::testing::AssertionResult ShownAsRepainted(Window& window, const std::string& name)
{
    TestHooks::PumpEvents();
    GdiBitmap shown;
    if (!window.GrabShown(shown)) {
        return ::testing::AssertionFailure() << name << ": the window is not on the screen";
    }
    Window* top = &window;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    top->Invalidate(true);
    TestHooks::PumpEvents();
    GdiBitmap repainted;
    window.GrabShown(repainted);
    shown.SavePng(PicturePath(name + "-shown.png"));
    repainted.SavePng(PicturePath(name + "-repainted.png"));
    if (shown.Size().cx != repainted.Size().cx || shown.Size().cy != repainted.Size().cy) {
        return ::testing::AssertionFailure() << name << ": the window changed its size";
    }
    int differing = 0;
    PixelRect box{shown.Size().cx, shown.Size().cy, 0, 0};
    for (int y = 0; y < shown.Size().cy; ++y) {
        for (int x = 0; x < shown.Size().cx; ++x) {
            if (shown.GetPixel(x, y) != repainted.GetPixel(x, y)) {
                ++differing;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    if (differing > 0) {
        return ::testing::AssertionFailure()
               << name << ": " << differing << " pixels differ from a repaint, within (" << box.left
               << ", " << box.top << ") - (" << box.right << ", " << box.bottom << ")";
    }
    return ::testing::AssertionSuccess();
}

int DarkPixels(const GdiBitmap& picture, const PixelRect& area, int limit)
{
    int dark = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Rgb c = picture.GetPixel(x, y);
            if (c != kInvalidColor && RgbRed(c) < limit && RgbGreen(c) < limit &&
                RgbBlue(c) < limit) {
                ++dark;
            }
        }
    }
    return dark;
}

}  // namespace testsupport

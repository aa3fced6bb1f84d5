/*
 * Counts the pixels in which two pictures differ, given as bitmaps or taken from a window as the
 * screen shows it and as it paints afresh.
 */
#include "support/ShownPixels.h"

#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"

namespace testsupport {

int DifferingPixels(const GdiBitmap& a, const GdiBitmap& b)
{
    if (a.Size() != b.Size()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < a.Size().cy; ++y) {
        for (int x = 0; x < a.Size().cx; ++x) {
            differing += a.GetPixel(x, y) != b.GetPixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

int PixelsShownOtherwise(Window& window, std::string_view pictureName)
{
    GdiBitmap shown;
    GdiBitmap fresh;
    // The sizes are compared here too, so that nothing is saved when the answer is -1.
    if (!TestHooks::GrabShown(window, shown) || !window.RenderTo(fresh) ||
        shown.Size() != fresh.Size()) {
        return -1;
    }
    shown.SavePng(PicturePath(pictureName));
    return DifferingPixels(shown, fresh);
}

}  // namespace testsupport

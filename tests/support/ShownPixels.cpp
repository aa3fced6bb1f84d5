#include "support/ShownPixels.h"

#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"

namespace testsupport {

int PixelsShownOtherwise(Window& window, std::string_view pictureName)
{
    GdiBitmap shown;
    GdiBitmap fresh;
    if (!TestHooks::GrabShown(window, shown) || !window.RenderTo(fresh) ||
        shown.Size() != fresh.Size()) {
        return -1;
    }
    shown.SavePng(PicturePath(pictureName));
    int differing = 0;
    for (int y = 0; y < fresh.Size().cy; ++y) {
        for (int x = 0; x < fresh.Size().cx; ++x) {
            differing += shown.GetPixel(x, y) != fresh.GetPixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

}  // namespace testsupport

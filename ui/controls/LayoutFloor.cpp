#include "ui/controls/LayoutFloor.h"

#include <cmath>

#include "ui/controls/SkinDialog.h"

PixelSize KeepLayoutReadable(SkinDialog& dialog, double widthShare, double heightShare)
{
    const Rect& reference = dialog.layout.reference;
    const PixelRect outer = dialog.WindowRect();
    const PixelRect client = dialog.ClientRect();
    const int width = static_cast<int>(std::ceil((reference.right - reference.left) * widthShare));
    const int height =
        static_cast<int>(std::ceil((reference.bottom - reference.top) * heightShare));
    const PixelSize smallest{outer.Width() - client.Width() + width,
                             outer.Height() - client.Height() + height};
    dialog.SetMinimumSize(smallest.cx, smallest.cy);
    return smallest;
}

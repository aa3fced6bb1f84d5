/*
 * Turns two shares of a dialog's recorded client size into a minimum window size, rounding up:
 * half of 101 pixels gives 51, not 50.
 */
#include "ui/controls/LayoutFloor.h"

#include <cmath>

#include "ui/controls/SkinDialog.h"

PixelSize KeepLayoutReadable(SkinDialog& dialog, double widthShare, double heightShare)
{
    const Rect& reference = dialog.layout.reference;
    const int width = static_cast<int>(std::ceil((reference.right - reference.left) * widthShare));
    const int height =
        static_cast<int>(std::ceil((reference.bottom - reference.top) * heightShare));
    return dialog.KeepClientAtLeast({width, height});
}

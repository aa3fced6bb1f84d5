/*
 * Turns the width and height of the head's window element into a pixel size capped by the screen
 * area.
 */
#include "helpviewer/HelpWindowSize.h"

#include <algorithm>

#include "markup/MarkupCodes.h"
#include "markup/MarkupElementList.h"

bool HelpWindowSize::FromHead(const MarkupElementList& head, PixelSize available, PixelSize& size)
{
    const MarkupAttrList& window = head.FindByCode(MarkupTagCode::kWindow).attributes;
    const int width = window.Int(MarkupAttrCode::kWidth, 0);
    const int height = window.Int(MarkupAttrCode::kHeight, 0);
    if (width <= 0 && height <= 0) {
        return false;
    }
    // With width=640, no height and 1920 by 1080 available, the result is 639 by -1.
    size.cx = std::min(std::max(width, 0) - 1, available.cx);
    size.cy = std::min(std::max(height, 0) - 1, available.cy);
    return true;
}

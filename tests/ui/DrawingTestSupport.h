#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"

// Helpers of the drawing tests: colours, rectangles and pixel counts on offscreen pictures.
namespace drawingtest {

inline Color ColorOf(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

inline Rect MakeRect(int l, int t, int r, int b)
{
    Rect rect;
    rect.Set(l, t, r, b);
    return rect;
}

inline Color PixelAt(const OffscreenBitmap& bitmap, int x, int y)
{
    Color c;
    c.value = bitmap.DC().GetPixel(x, y);
    return c;
}

// Pixels of the rectangle (both edges included) that differ from the colour.
inline int CountDiffering(const OffscreenBitmap& bitmap, const Rect& r, Color background)
{
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            if (PixelAt(bitmap, x, y) != background) {
                ++count;
            }
        }
    }
    return count;
}

// The smallest rectangle holding every pixel that differs from the colour; left > right when
// there is none.
inline Rect InkBounds(const OffscreenBitmap& bitmap, Color background)
{
    const Point size = bitmap.GetSize();
    Rect ink = MakeRect(size.x, size.y, -1, -1);
    for (int y = 0; y < size.y - 1; ++y) {
        for (int x = 0; x < size.x - 1; ++x) {
            if (PixelAt(bitmap, x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// Bands of rows of the rectangle holding a pixel that differs from the colour, top to bottom
// (first and last row of each band): the lines of a text block.
inline std::vector<std::pair<int, int>> InkBands(const OffscreenBitmap& bitmap, const Rect& r,
                                                 Color background)
{
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = r.top; y <= r.bottom; ++y) {
        bool ink = false;
        for (int x = r.left; x <= r.right && !ink; ++x) {
            ink = PixelAt(bitmap, x, y) != background;
        }
        if (ink && !inBand) {
            bands.push_back({y, y});
        }
        if (ink) {
            bands.back().second = y;
        }
        inBand = ink;
    }
    return bands;
}

// Saves the picture for a person to look at when a test fails (under the system's temporary
// folder).
inline void SaveForInspection(const OffscreenBitmap& bitmap, const std::string& name)
{
    bitmap.Bitmap().SavePng(testsupport::PicturePath("ui-" + name + ".png"));
}

}  // namespace drawingtest

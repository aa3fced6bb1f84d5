#pragma once

#include <string>

#include "platform/DeviceContext.h"
#include "platform/GdiObjects.h"

// Helpers of the platform tests: an offscreen picture to draw on and pixel questions.
namespace platformtest {

// A white bitmap of the size selected into a fresh memory context.
class Canvas {
public:
    Canvas(int width, int height, Rgb background = MakeRgb(255, 255, 255));
    ~Canvas();
    DeviceContext& DC() { return dc_; }
    GdiBitmap& Bitmap() { return bitmap_; }
    Rgb At(int x, int y) const { return bitmap_.GetPixel(x, y); }
    // Pixels that differ from the background colour, inside the rectangle.
    int CountInk(const PixelRect& r) const;
    int CountInk() const { return CountInk({0, 0, bitmap_.Size().cx, bitmap_.Size().cy}); }
    // The smallest rectangle holding every pixel that differs from the background.
    PixelRect InkBounds() const;
    // Saves the picture under build/tests/png/<name>.png for a person to look at.
    void Save(const std::string& name) const;

private:
    GdiBitmap bitmap_;
    DeviceContext dc_;
    Rgb background_;
};

// The folder beside the test program where pictures are saved for a person to look at
// (build/tests/png/), made when missing; with a trailing "/".
std::string PictureFolder();

}  // namespace platformtest

#pragma once

#include <string_view>

class GdiBitmap;
class Window;

namespace testsupport {

// How many pixels differ between two pictures of one size; -1 when their sizes differ.
int DifferingPixels(const GdiBitmap& a, const GdiBitmap& b);

// How many pixels of the window differ between what the screen shows now (what its repaints
// left there) and a fresh painting of it; -1 when either picture could not be taken. The shown
// picture is saved under the name (`PicturePath`), for a person to look at.
int PixelsShownOtherwise(Window& window, std::string_view pictureName);

}  // namespace testsupport

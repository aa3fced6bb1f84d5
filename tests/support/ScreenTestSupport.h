#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"

class GdiBitmap;
class Window;

// Rectangles and points in a test's messages: "(left, top) - (right, bottom)", "(x, y)".
std::ostream& operator<<(std::ostream& out, const PixelRect& r);
std::ostream& operator<<(std::ostream& out, const PixelPoint& p);

// Checks of what the screen shows, beyond what a fresh painting of a window shows.
namespace testsupport {

// Whether the screen shows the window's area as a repaint of its whole top-level window then
// shows it: a paint that leaves old pixels behind (texts drawn over texts, a control that keeps
// a stale picture) fails. Both pictures go to build/test-pictures/<name>-shown.png and
// <name>-repainted.png.
::testing::AssertionResult ShownAsRepainted(Window& window, const std::string& name);

// The number of pixels of the picture inside `area` (its own coordinates, right and bottom
// excluded) that are darker than `limit` in every channel.
int DarkPixels(const GdiBitmap& picture, const PixelRect& area, int limit = 96);

// How far a text drawn in the colour `letters` inside `area` of the picture stands out from
// what lies right around it. Its letter pixels are those within `tolerance` of that colour in
// every channel; the pixels around them are those that touch a letter pixel, sideways or across
// a corner, and are not letter pixels themselves. The ratio is the contrast ratio of their mean
// relative luminances, from 1 to 21 as WCAG counts it; 0 when the area shows no letter pixel.
struct LetterContrast {
    double ratio = 0;
    int letterPixels = 0;
    int pixelsAround = 0;
};
LetterContrast MeasureLetterContrast(const GdiBitmap& picture, const PixelRect& area, Rgb letters,
                                     int tolerance = 40);

// Whether a light caption (of a label or a check box of `dialog`, drawn in `colour`) stands out
// from what lies right around its letters by at least 4.5 : 1, in a fresh painting of the
// dialog (saved as build/test-pictures/<name>.png), and shows enough letters to be read.
::testing::AssertionResult CaptionStandsOut(Window& dialog, Window& control, Rgb colour,
                                            const std::string& name);

// Where the offscreen platform shows a top-level window moved to the outer rectangle: it draws
// a frame of 2 pixels round the window, and moves a window whose inside would start left of (or
// above) the frame's width, at negative x (y), to the right (down) by that frame.
PixelRect OffscreenShown(const PixelRect& outer);

}  // namespace testsupport

/*
 * Compares and measures pictures of windows for tests. ShownAsRepainted grabs what the screen
 * shows of a window, forces a repaint from its topmost parent and compares the two grabs pixel by
 * pixel. CaptionStandsOut paints a dialog into a bitmap and hands the control's widened rectangle
 * to MeasureLetterContrast, which sets the mean luminance of the letter pixels against that of the
 * pixels touching them. The scanned rectangles are half-open: right and bottom lie outside.
 */
#include "support/ScreenTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"

std::ostream& operator<<(std::ostream& out, const PixelRect& r)
{
    return out << "(" << r.left << ", " << r.top << ") - (" << r.right << ", " << r.bottom << ")";
}

std::ostream& operator<<(std::ostream& out, const PixelPoint& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

namespace testsupport {

::testing::AssertionResult ShownAsRepainted(Window& window, const std::string& name)
{
    // Handles what is already queued, so that the first picture shows the finished paints and not
    // a state between them.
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
    // The loop below walks both pictures by the size of the first, so the sizes must agree before
    // it.
    if (shown.Size().cx != repainted.Size().cx || shown.Size().cy != repainted.Size().cy) {
        return ::testing::AssertionFailure() << name << ": the window changed its size";
    }
    int differing = 0;
    // Starts inside out, so the first differing pixel sets all four edges: one at (5, 7) gives (5,
    // 7) - (6, 8).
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

namespace {

// The relative luminance of a colour (sRGB), from 0 for black to 1 for white.
double RelativeLuminance(Rgb c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        // The sRGB curve is a straight line near black and a power above it: channel 10 (0.039)
        // takes the first branch, 11 (0.043) the second.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RgbRed(c)) + 0.7152 * linear(RgbGreen(c)) + 0.0722 * linear(RgbBlue(c));
}

}  // namespace

LetterContrast MeasureLetterContrast(const GdiBitmap& picture, const PixelRect& area, Rgb letters,
                                     int tolerance)
{
    const auto isLetter = [&](int x, int y) {
        // The neighbour search below asks for places one pixel outside the area; those never count
        // as letters.
        if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) {
            return false;
        }
        const Rgb c = picture.GetPixel(x, y);
        return c != kInvalidColor && std::abs(RgbRed(c) - RgbRed(letters)) <= tolerance &&
               std::abs(RgbGreen(c) - RgbGreen(letters)) <= tolerance &&
               std::abs(RgbBlue(c) - RgbBlue(letters)) <= tolerance;
    };
    LetterContrast result;
    double letterLight = 0;
    double aroundLight = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (isLetter(x, y)) {
                ++result.letterPixels;
                letterLight += RelativeLuminance(picture.GetPixel(x, y));
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    touches = isLetter(x + dx, y + dy);
                }
            }
            if (touches) {
                ++result.pixelsAround;
                aroundLight += RelativeLuminance(picture.GetPixel(x, y));
            }
        }
    }
    // Avoids dividing by zero. The ratio stays 0, also when the whole area is letters and nothing
    // is left around them.
    if (result.letterPixels == 0 || result.pixelsAround == 0) {
        return result;
    }
    // The 0.05 keeps the divisor above zero and sets the top of the scale: black on white is 1.05
    // / 0.05 = 21. Dividing the larger by the smaller gives light letters on dark the same ratio
    // as dark on light.
    const double a = letterLight / result.letterPixels + 0.05;
    const double b = aroundLight / result.pixelsAround + 0.05;
    result.ratio = std::max(a, b) / std::min(a, b);
    return result;
}

::testing::AssertionResult CaptionStandsOut(Window& dialog, Window& control, Rgb colour,
                                            const std::string& name)
{
    constexpr double kLeastContrast = 4.5;
    constexpr int kLeastLetterPixels = 20;
    GdiBitmap picture;
    if (!dialog.RenderTo(picture)) {
        return ::testing::AssertionFailure() << name << ": the dialog could not be drawn";
    }
    picture.SavePng(PicturePath(name + ".png"));
    // The control's rectangle, and the pixels just outside it that its letters may touch.
    PixelRect area = control.RectInParent();
    // Only pixels inside the area are measured, so without the margin a letter at the control's
    // edge would lose part of its surroundings.
    area = {area.left - 2, area.top - 2, area.right + 2, area.bottom + 2};
    const LetterContrast measured = MeasureLetterContrast(picture, area, colour);
    // Checked before the ratio: with no letter pixels the ratio is 0, and the failure would blame
    // the contrast instead of the missing caption.
    if (measured.letterPixels < kLeastLetterPixels) {
        return ::testing::AssertionFailure()
               << name << ": only " << measured.letterPixels << " pixels of the caption's colour";
    }
    if (measured.ratio < kLeastContrast) {
        return ::testing::AssertionFailure()
               << name << ": the letters stand out from the pixels around them by "
               << measured.ratio << " : 1 only";
    }
    return ::testing::AssertionSuccess() << name << ": " << measured.ratio << " : 1";
}

PixelRect OffscreenShown(const PixelRect& outer)
{
    constexpr int kFrame = 2;
    // Comes down to outer.left < 0: a left of -1 becomes 1, while 0 stays. The right edge moves by
    // the same amount, so the size is kept.
    const int dx = outer.left + kFrame < kFrame ? kFrame : 0;
    const int dy = outer.top + kFrame < kFrame ? kFrame : 0;
    return {outer.left + dx, outer.top + dy, outer.right + dx, outer.bottom + dy};
}

}  // namespace testsupport

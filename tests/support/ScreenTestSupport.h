#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"

class GdiBitmap;
class Window;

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

}  // namespace testsupport

#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"

class SkinDialog;

namespace testsupport {

// Grows the dialog from its present size to `width` x `height` and holds its relayout for the
// whole delay: whether the screen then shows nothing dark in what the growth uncovered, while
// the controls keep their places. The picture shown meanwhile goes to
// build/test-pictures/<name>.png; `before` receives the client area the dialog grew from.
::testing::AssertionResult UncoversNothingDark(SkinDialog& dialog, int width, int height,
                                               const std::string& name, PixelRect& before);

}  // namespace testsupport

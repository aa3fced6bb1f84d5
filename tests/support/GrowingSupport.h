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

// Runs events until the dialog has laid its children out for its present size (after a change
// of size they follow once it has stayed for the relayout's delay; a relayout that changes the
// size again is waited for too), however slow the machine; false when that never came.
bool SettleRelayout(SkinDialog& dialog);

}  // namespace testsupport

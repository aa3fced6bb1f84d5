#pragma once

#include "platform/PlatformTypes.h"

class Window;

// The least room a standard control needs to show its whole text on one line: a push button's
// text inside its frame, a check box's or radio button's mark and text, a label's text, a group
// box's title (its height: the band above the box's contents), a one-line edit box's line
// (height only). 0 × 0 for other windows and for an empty text.
PixelSize TextRoom(const Window& control);

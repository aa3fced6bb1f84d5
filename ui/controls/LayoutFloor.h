#pragma once

#include "platform/PlatformTypes.h"

class SkinDialog;

// The smallest size of a dialog whose children are laid out in proportion to the client size
// they were recorded at (`SkinDialog::layout`): below it their texts no longer fit them. The
// shares are of that recorded size, measured for each dialog; the window's frame is added.
// Returns the size set.
PixelSize KeepLayoutReadable(SkinDialog& dialog, double widthShare, double heightShare);

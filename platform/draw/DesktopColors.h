#pragma once

#include "platform/PlatformTypes.h"

// Colours of the desktop's palette, for the program to set its own system colours from.
class DesktopColors {
public:
    // The face colour of buttons and dialogs.
    static Rgb ButtonFace();
};

#pragma once

#include <cstdint>

// Colours the window system decides (0x00BBGGRR values). The layer that knows the desktop's
// palette sets them at start-up; until then each holds a sensible default.
class SystemColors {
public:
    // The face colour of push buttons and dialogs; light grey RGB(240, 240, 240) by default.
    static uint32_t ButtonFace();
    static void SetButtonFace(uint32_t value);
};

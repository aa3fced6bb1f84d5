#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/Color.h"

// A font and its text colour. The face is Shift-JIS; empty means the default face.
struct FontStyle {
    static constexpr int kBold = 700;

    uint8_t enabled = 0;
    uint8_t visible = 0;
    std::string face;
    int32_t weight = 0;     // 0 default, 700 bold
    int32_t underline = 0;  // non-zero draws underlined text
    int32_t width = 6;      // average character width in pixels; 0 lets the system choose
    int32_t height = 14;    // character height in pixels
    Color color;
    double spare = 0.0;

    FontStyle();

    void Clear();
    void SetDefaults();
    // The defaults with face "System" at 8 x 16.
    void SetSystem();
    void SetLook(int width, int height, bool bold, Color color);
    bool Equals(const FontStyle& other) const;
};

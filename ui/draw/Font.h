#pragma once

#include "platform/draw/GdiObjects.h"

// A plain Shift-JIS font for standard controls.
class Font : public GdiFont {
public:
    virtual ~Font() = default;

    // The default face at the size, normal weight, not underlined.
    bool CreateSjis(int width, int height);
};

#pragma once

#include "platform/windows/Controls.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/TextPlacement.h"

// A static text drawn with a chosen font and placement, on no background of its own.
class FontLabel : public StaticControl {
public:
    FontStyle font;
    TextPlacement placement;
    // The colour of a one-pixel edge round the letters, which keeps a light text readable on a
    // light picture; kInvalidColor for none.
    Rgb edge = kInvalidColor;

    FontLabel();

protected:
    void OnPaint() override;
};

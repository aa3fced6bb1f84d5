#pragma once

#include "platform/windows/Controls.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/TextPlacement.h"

// A static text drawn with a chosen font and placement, on no background of its own.
class FontLabel : public StaticControl {
public:
    FontStyle font;
    TextPlacement placement;

    FontLabel();

protected:
    void OnPaint() override;
};

#pragma once

#include <string>

#include "foundation/values/Color.h"
#include "platform/windows/Window.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/TextPlacement.h"

// A label that fills its box with a colour and writes its own text on it. It never erases its
// background separately, so it does not flicker when its text changes.
class BoxLabel : public Window {
public:
    Color background;
    FontStyle font;
    TextPlacement placement;
    std::string text;

    BoxLabel();

    // Stores the text and repaints (without erasing).
    void SetText(const std::string& newText);

protected:
    void OnPaint() override;
    bool OnEraseBackground(DeviceContext& dc) override;
};

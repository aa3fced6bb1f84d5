#pragma once

#include "platform/windows/Controls.h"
#include "ui/draw/Font.h"

// A push button that also tells its dialog when the left button goes down on it (1025).
class NotifyButton : public ButtonControl {
public:
    Font font;

protected:
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
};

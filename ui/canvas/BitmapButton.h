#pragma once

#include <cstdint>

#include "platform/draw/GdiObjects.h"
#include "platform/windows/Controls.h"

// A button drawn from two pictures inside a window shaped like the picture. It handles the
// left button itself (no focus, no capture, no click notification) and posts 514 to its dialog
// when the button is released.
class BitmapButton : public ButtonControl {
public:
    static constexpr int kReleased = 514;

    GdiBitmap normal;
    GdiBitmap pressedPicture;
    uint8_t pressed = 0;

protected:
    bool OnEraseBackground(DeviceContext& dc) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    void OnLButtonUp(unsigned keys, PixelPoint point) override;
    void OnPaint() override;
};

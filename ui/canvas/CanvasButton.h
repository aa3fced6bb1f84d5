#pragma once

#include <cstdint>

#include "ui/canvas/CanvasWnd.h"
#include "ui/draw/CellStyle.h"

// A push button drawn in the canvas; pressing it posts 1025 to the dialog.
class CanvasButton : public CanvasWnd {
public:
    CellStyle look;
    uint8_t raised = 1;
    uint8_t pressed = 0;

    CanvasButton();

    // Draws the face into the offscreen bitmap (nothing before it exists).
    void Draw();

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    void OnLButtonUp(unsigned keys, PixelPoint point) override;
};

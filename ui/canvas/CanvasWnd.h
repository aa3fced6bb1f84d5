#pragma once

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/controls/NotifyWnd.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"
#include "ui/draw/Painter.h"

// A custom-drawn control: it draws into a window-sized offscreen bitmap at its owner's request
// and only copies that bitmap when the window is painted. Nothing is drawn before the bitmap
// exists (`IsReady`).
class CanvasWnd : public NotifyWnd {
public:
    // The dialog's background picture (not owned), for controls that look transparent.
    OffscreenBitmap* background = nullptr;
    // When its right edge is above 0, painting copies only this part.
    Rect targetRect;
    OffscreenBitmap offscreen;
    Painter painter;
    // The painter, the canvas style and the client rectangle.
    CellPainter canvas;
    CellStyle canvasStyle;

    CanvasWnd();

    // Creates the window with the transparent extended style.
    bool Create(Window* parent, int id, const PixelRect& rect, uint32_t style);
    // Takes over a placeholder of a dialog definition, adding the transparent extended style.
    bool BindToItem(Window& parent, int id);

    void EnsureOffscreen();
    void Refresh() { EnsureOffscreen(); }
    bool IsReady() const { return offscreen.IsCreated(); }
    Rect ClientRect() const;
    // A null picture is ignored.
    void SetBackground(OffscreenBitmap* picture);
    // Copies the part of the background picture under the control into the bitmap.
    void DrawBackground();
    // Behind a transparent board: the background picture, or the button face colour when
    // there is no picture worth copying.
    void DrawBackgroundOrFace();
    // As the picture reports its size (one more each way); (0, 0) without one.
    Point BackgroundSize() const;

    // Invalidates the whole window without erasing.
    void InvalidateAll() { Invalidate(false); }

protected:
    void OnPaint() override;
    bool OnEraseBackground(DeviceContext& dc) override;
    void OnSize(int width, int height) override;

private:
    void BindCanvas();
};

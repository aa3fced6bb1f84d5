#pragma once

#include <cstdint>

#include "foundation/containers/Rect.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/Painter.h"

class Dib;
class Window;

// A dialog's painted background: its picture, and a buffer of the client size into which the
// picture is copied and from which the dialog is painted.
class SkinBackground {
public:
    static constexpr int kNoPicture = 0;
    static constexpr int kPicture = 2;

    Window* dialog = nullptr;
    Rect client;
    Painter painter;
    OffscreenBitmap picture;
    OffscreenBitmap buffer;
    uint8_t attached = 0;
    int mode = kNoPicture;

    // Once, when the dialog initialises: a placeholder picture and a buffer of the client size.
    void Attach(Window* window);
    void Rebind(Window* window);
    void RebuildBuffer();
    void SetPicture(const Dib& dib);
    // Copies the picture 1:1 into the buffer from its top-left corner, repeated where the
    // client area is larger than the picture (only with a picture).
    void BlitBackground();
    // Copies the buffer to the paint device context; false when not attached.
    bool PaintBackground(DeviceContext& dc);
    void BlitTo(DeviceContext& dc, const Rect& r);
};

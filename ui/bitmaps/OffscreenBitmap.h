#pragma once

#include <string>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"

class Dib;
class Window;

// A memory device context with a bitmap selected into it: everything is drawn here first and
// copied to the screen or the printer in one piece. The bitmap belongs to the context; both
// are released together.
class OffscreenBitmap {
public:
    OffscreenBitmap() = default;
    virtual ~OffscreenBitmap();
    OffscreenBitmap(const OffscreenBitmap&) = delete;
    OffscreenBitmap& operator=(const OffscreenBitmap&) = delete;

    // Replaces the picture by a black one of width x height (the reference only says which
    // kind of context it must suit; every picture here is 32-bit).
    void Create(const DeviceContext* reference, int width, int height);
    // A picture one pixel larger each way than the window's rectangle, so that the window's
    // extent fits with both edges included.
    void CreateForWindow(const Window& window);
    // Nothing when the Dib is empty; else a picture of its size showing it.
    void CreateFromDib(const DeviceContext* reference, const Dib& dib);
    // Releases the picture, then reads the .bmp file; an unreadable file leaves no picture.
    bool LoadBmp(const DeviceContext* reference, const std::string& path);
    bool LoadForWindow(const Window& window, const std::string& path);
    void DrawDib(const Dib& dib);
    void Release();

    // Copies r.Width() x r.Height() pixels from (r.left, r.top) of the source to (0, 0).
    void CopyFrom(const DeviceContext& source, const Rect& r);
    void CopyAllFrom(const DeviceContext& source);
    // Stretches the source's clip box onto (0, 0)-(width, height).
    void StretchFrom(const DeviceContext& source, int width, int height);
    // Grows the picture to the screen size unless it is larger than the screen both ways.
    void StretchToScreen();
    void StretchToScreen(int screenWidth, int screenHeight);

    bool IsCreated() const { return created_; }
    // One more than the picture each way, as the clip box reports it: (0, 0) without one.
    Point GetSize() const;
    // The clip box: (0, 0, width, height); all 0 without a picture.
    Rect GetRect() const;

    DeviceContext& DC() { return dc_; }
    const DeviceContext& DC() const { return dc_; }
    const GdiBitmap& Bitmap() const { return bitmap_; }

private:
    DeviceContext dc_;
    GdiBitmap bitmap_;
    bool created_ = false;
};

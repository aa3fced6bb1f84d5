/*
 * Manages a bitmap together with the device context it is selected into. Creating or loading a
 * picture first releases the old one, and `created_` becomes true only once the new bitmap exists
 * and is selected. The drawing and copying methods do nothing while it is false. Sizes come from
 * the context's clip box, whose right and bottom serve as width and height.
 */
#include "ui/bitmaps/OffscreenBitmap.h"

#include <cstdlib>
#include <vector>

#include "platform/Platform.h"
#include "platform/windows/Window.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/Dib.h"

OffscreenBitmap::~OffscreenBitmap()
{
    Release();
}

void OffscreenBitmap::Release()
{
    // The bitmap is deselected before it is deleted, so the context does not keep a deleted bitmap
    // selected.
    dc_.SelectBitmap(nullptr);
    bitmap_.Delete();
    created_ = false;
}

void OffscreenBitmap::Create(const DeviceContext* /*reference*/, int width, int height)
{
    Release();
    if (!bitmap_.Create(width, height)) {
        return;  // no picture of that size
    }
    dc_.SelectBitmap(&bitmap_);
    created_ = true;
}

void OffscreenBitmap::CreateForWindow(const Window& window)
{
    const PixelRect r = window.WindowRect();
    // A window from 0 to 100 gets 101 pixels.
    Create(nullptr, r.right - r.left + 1, r.bottom - r.top + 1);
}

bool OffscreenBitmap::LoadForWindow(const Window& /*window*/, const std::string& path)
{
    return LoadBmp(nullptr, path);
}

// The picture is made from the Dib's pixels at once: a black picture drawn over would cost
// two more passes over every pixel.
void OffscreenBitmap::CreateFromDib(const DeviceContext* /*reference*/, const Dib& dib)
{
    // Returns before Release, so an empty Dib leaves the present picture in place.
    if (dib.IsEmpty()) {
        return;
    }
    Release();
    if (!bitmap_.CreateFromPixels(dib.Width(), std::abs(dib.Height()), dib.Pixels())) {
        return;
    }
    dc_.SelectBitmap(&bitmap_);
    created_ = true;
}

bool OffscreenBitmap::LoadBmp(const DeviceContext* reference, const std::string& path)
{
    Release();
    BmpFile file;
    file.path = path;
    if (!file.Load()) {
        return false;
    }
    CreateFromDib(reference, file.dib);
    // False as well when the file was read but the bitmap could not be made.
    return created_;
}

// Draws over the present picture from its top-left corner without resizing it.
void OffscreenBitmap::DrawDib(const Dib& dib)
{
    if (!created_ || dib.IsEmpty()) {
        return;
    }
    const int w = dib.Width();
    const int h = std::abs(dib.Height());
    const std::vector<Rgb> pixels = dib.Pixels();
    GdiBitmap picture;
    if (!picture.CreateFromPixels(w, h, pixels)) {
        return;
    }
    DeviceContext source;
    source.SelectBitmap(&picture);
    dc_.BitBlt(0, 0, w, h, source, 0, 0, Rop::SrcCopy);
    source.SelectBitmap(nullptr);
}

void OffscreenBitmap::CopyFrom(const DeviceContext& source, const Rect& r)
{
    if (created_) {
        dc_.BitBlt(0, 0, r.Width(), r.Height(), source, r.left, r.top, Rop::SrcCopy);
    }
}

void OffscreenBitmap::CopyAllFrom(const DeviceContext& source)
{
    CopyFrom(source, GetRect());
}

void OffscreenBitmap::StretchFrom(const DeviceContext& source, int width, int height)
{
    if (!created_) {
        return;
    }
    const PixelRect box = source.GetClipBox();
    dc_.StretchBlt(0, 0, width, height, source, 0, 0, box.right, box.bottom, Rop::SrcCopy);
}

void OffscreenBitmap::StretchToScreen()
{
    const PixelSize screen = Platform::ScreenSize();
    StretchToScreen(screen.cx, screen.cy);
}

void OffscreenBitmap::StretchToScreen(int screenWidth, int screenHeight)
{
    const Point size = GetSize();
    // Both sides must exceed the screen to stop here: a 2000 x 900 picture is still stretched to a
    // 1920 x 1080 screen, which squeezes its width.
    if (!created_ || (screenWidth < size.x && screenHeight < size.y)) {
        return;
    }
    // Create below releases the present bitmap, so the stretched copy must be held elsewhere until
    // the new one exists. The second stretch is then between pictures of equal size.
    OffscreenBitmap temporary;
    temporary.Create(&dc_, screenWidth, screenHeight);
    temporary.StretchFrom(dc_, screenWidth, screenHeight);
    Create(&dc_, screenWidth, screenHeight);
    StretchFrom(temporary.DC(), screenWidth, screenHeight);
}

Point OffscreenBitmap::GetSize() const
{
    Point size;
    if (created_) {
        const PixelRect box = dc_.GetClipBox();
        size.Set(box.right + 1, box.bottom + 1);
    }
    return size;
}

Rect OffscreenBitmap::GetRect() const
{
    Rect r;
    if (created_) {
        const PixelRect box = dc_.GetClipBox();
        r.Set(box.left, box.top, box.right, box.bottom);
    }
    return r;
}

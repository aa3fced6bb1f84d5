/*
 * Keeps a dialog's background ready in an offscreen buffer: BlitBackground copies the picture into
 * it, and PaintBackground copies it to the window. Attach comes first; until then rebuilding,
 * filling and painting do nothing. BlitBackground must follow SetPicture, Rebind or RebuildBuffer,
 * as none of these copies the picture.
 */
#include "ui/controls/SkinBackground.h"

#include <algorithm>

#include "platform/windows/Window.h"
#include "ui/bitmaps/Dib.h"

namespace {

Rect FromPixelRect(const PixelRect& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

void SkinBackground::Attach(Window* window)
{
    if (attached || window == nullptr) {
        return;
    }
    dialog = window;
    // Set before the call to RebuildBuffer below, which returns at once without it.
    attached = 1;
    client = FromPixelRect(window->WindowRect());
    client.MoveToOrigin();
    picture.Create(nullptr, 10, 10);
    painter.SetDC(&buffer.DC());
    RebuildBuffer();
}

void SkinBackground::RebuildBuffer()
{
    if (!attached) {
        return;
    }
    client = FromPixelRect(dialog->ClientRect());
    buffer.CreateForWindow(*dialog);
}

void SkinBackground::Rebind(Window* window)
{
    // A null window keeps the present one, but the buffer is still rebuilt.
    if (window != nullptr) {
        dialog = window;
    }
    RebuildBuffer();
}

void SkinBackground::SetPicture(const Dib& dib)
{
    picture.CreateFromDib(nullptr, dib);
    mode = kPicture;
}

void SkinBackground::BlitBackground()
{
    if (mode != kPicture || !attached) {
        return;
    }
    // The picture was stretched to the screen, but a dialog can be larger (made wider than the
    // screen, or on a larger second monitor): the picture is then repeated, never left black.
    const PixelSize size = picture.Bitmap().Size();
    // A zero size would keep the loops below from ever advancing.
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    // The last column and row are cut to what remains: a client width of 2500 and a picture 1920
    // wide give copies of 1920 and 580 pixels.
    for (int y = 0; y < client.Height(); y += size.cy) {
        for (int x = 0; x < client.Width(); x += size.cx) {
            buffer.DC().BitBlt(x, y, std::min(size.cx, client.Width() - x),
                               std::min(size.cy, client.Height() - y), picture.DC(), 0, 0,
                               Rop::SrcCopy);
        }
    }
}

bool SkinBackground::PaintBackground(DeviceContext& dc)
{
    if (!attached) {
        return false;
    }
    BlitTo(dc, client);
    return true;
}

void SkinBackground::BlitTo(DeviceContext& dc, const Rect& r)
{
    if (r.Width() < 2 || r.Height() < 2) {
        return;
    }
    // The client rectangle holds the pixel rectangle's exclusive right and bottom edges, while
    // Width and Height count both edges, hence the - 1: edges 0 and 800 copy 800 pixels. The
    // source offset is taken from the client's corner, where the buffer begins.
    dc.BitBlt(r.left, r.top, r.Width() - 1, r.Height() - 1, buffer.DC(), r.left - client.left,
              r.top - client.top, Rop::SrcCopy);
}

/*
 * Keeps a dialog's background in an off-screen buffer and copies it to the window on painting.
 * Attach comes first, since rebuilding and background painting do nothing before it. SetPicture
 * only stores the picture; BlitBackground then draws it into the buffer.
 */
#include "ui/SkinBackground.h"

#include "platform/Window.h"
#include "ui/Dib.h"

namespace {

Rect FromPixelRect(const PixelRect& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

void SkinBackground::Attach(Window* window)
{
    // A second Attach is ignored; Rebind is the way to change windows.
    if (attached || window == nullptr) {
        return;
    }
    dialog = window;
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
    // Taken again on each rebuild, so the blits match the current client size.
    client = FromPixelRect(dialog->ClientRect());
    buffer.CreateForWindow(*dialog);
}

void SkinBackground::Rebind(Window* window)
{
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
    buffer.DC().BitBlt(0, 0, client.Width(), client.Height(), picture.DC(), 0, 0, Rop::SrcCopy);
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
    // The copy leaves out one column and row, so a side of 1 would copy nothing.
    if (r.Width() < 2 || r.Height() < 2) {
        return;
    }
    dc.BitBlt(r.left, r.top, r.Width() - 1, r.Height() - 1, buffer.DC(), r.left - client.left,
              r.top - client.top, Rop::SrcCopy);
}

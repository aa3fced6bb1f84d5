/*
 * Keeps a bitmap at its own size and shows it stretched over the control. A loaded file or the
 * owner's drawing changes only picture; Redraw then stretches it into the offscreen bitmap, so it
 * must follow each change before the new content can show. The first OnPaint makes a picture of
 * the client size if nothing was set up before.
 */
#include "ui/canvas/PictureWnd.h"

#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/PictureRefusals.h"

void PictureWnd::CreatePicture(int width, int height)
{
    picture.Create(nullptr, width, height);
    EnsureOffscreen();
    painter.SetDC(&picture.DC());
    canvas = CellPainter(&painter, ClientRect());
    context.Bind(&picture.DC(), ClientRect());
    context.style.SetDefaults();
}

bool PictureWnd::LoadPicture(const std::string& path, PictureRefusals* refusals)
{
    BmpFile file;
    file.path = path;
    if (!file.Load()) {
        if (refusals != nullptr) {
            refusals->Tell(file, this);
        }
        return false;
    }
    // The pixels go into a temporary bitmap first, so a failure up to here leaves picture
    // untouched.
    OffscreenBitmap loaded;
    loaded.CreateFromDib(nullptr, file.dib);
    if (!loaded.IsCreated()) {
        return false;
    }
    const PixelSize size = loaded.Bitmap().Size();
    picture.Create(nullptr, size.cx, size.cy);
    picture.DC().BitBlt(0, 0, size.cx, size.cy, loaded.DC(), 0, 0, Rop::SrcCopy);
    context.Bind(&picture.DC(), picture.GetRect());
    return true;
}

void PictureWnd::Redraw()
{
    if (!IsReady() || !picture.IsCreated()) {
        return;
    }
    const PixelSize size = offscreen.Bitmap().Size();
    offscreen.StretchFrom(picture.DC(), size.cx, size.cy);
    InvalidateAll();
}

void PictureWnd::OnPaint()
{
    if (!IsReady()) {
        const PixelRect client = Window::ClientRect();
        CreatePicture(client.Width(), client.Height());
        Redraw();
    }
    CanvasWnd::OnPaint();
}

void PictureWnd::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Redraw();
}

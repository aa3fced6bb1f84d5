#include "ui/canvas/CanvasWnd.h"

#include <algorithm>

CanvasWnd::CanvasWnd()
{
    canvasStyle.SetDefaults();
}

bool CanvasWnd::Create(Window* parent, int id, const PixelRect& rect, uint32_t style)
{
    return Window::Create(parent, id, rect, style, {}, ExStyle::Transparent);
}

bool CanvasWnd::BindToItem(Window& parent, int id)
{
    if (!Window::BindToItem(parent, id)) {
        return false;
    }
    ModifyExStyle(0, ExStyle::Transparent);
    return true;
}

Rect CanvasWnd::ClientRect() const
{
    const PixelRect r = Window::ClientRect();
    Rect result;
    result.Set(r.left, r.top, r.right, r.bottom);
    return result;
}

void CanvasWnd::BindCanvas()
{
    painter.SetDC(&offscreen.DC());
    canvas = CellPainter(&painter, &canvasStyle, ClientRect());
}

void CanvasWnd::EnsureOffscreen()
{
    offscreen.CreateForWindow(*this);
    BindCanvas();
}

void CanvasWnd::SetBackground(OffscreenBitmap* picture)
{
    if (picture != nullptr) {
        background = picture;
    }
}

void CanvasWnd::DrawBackground()
{
    if (background == nullptr || !background->IsCreated() || !IsReady()) {
        return;
    }
    const PixelRect place = Window::RectInParent();
    // The picture's own size, not `GetSize`, which reports one more each way: repeated with
    // that, the column and row just past the picture would come out black and everything
    // beyond them would stand a pixel off the dialog's own copy.
    const PixelSize size = background->Bitmap().Size();
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    // A dialog larger than its picture repeats the picture from its top-left corner: so does
    // the part under the window.
    auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    for (int y = place.top; y < place.bottom;) {
        const int sy = wrap(y, size.cy);
        const int h = std::min(size.cy - sy, place.bottom - y);
        for (int x = place.left; x < place.right;) {
            const int sx = wrap(x, size.cx);
            const int w = std::min(size.cx - sx, place.right - x);
            offscreen.DC().BitBlt(x - place.left, y - place.top, w, h, background->DC(), sx, sy,
                                  Rop::SrcCopy);
            x += w;
        }
        y += h;
    }
}

void CanvasWnd::DrawBackgroundOrFace()
{
    if (BackgroundSize().x > 11) {
        DrawBackground();
        return;
    }
    Color face;
    face.SetButtonFace();
    canvas.Fill(face);
}

Point CanvasWnd::BackgroundSize() const
{
    return background != nullptr ? background->GetSize() : Point{};
}

void CanvasWnd::OnPaint()
{
    WindowPaint paint(*this);
    if (!IsReady()) {
        EnsureOffscreen();
    }
    const Rect area = targetRect.right > 0 ? targetRect : ClientRect();
    paint.DC().BitBlt(0, 0, area.Width() - 1, area.Height() - 1, offscreen.DC(), 0, 0,
                      Rop::SrcCopy);
}

bool CanvasWnd::OnEraseBackground(DeviceContext& /*dc*/)
{
    return true;  // the offscreen copy covers the whole window
}

void CanvasWnd::OnSize(int /*width*/, int /*height*/)
{
    // The painter keeps its device context: the offscreen context stays the same object, and
    // controls that draw into a picture of their own keep drawing there.
    offscreen.CreateForWindow(*this);
    if (!painter.IsReady()) {
        painter.SetDC(&offscreen.DC());
    }
    canvas = CellPainter(&painter, &canvasStyle, ClientRect());
    Default();
}

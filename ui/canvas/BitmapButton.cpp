/*
 * The mouse handlers only record the button state and ask for a repaint; painting then picks the
 * picture, or the substitute disc, by that state. The release is posted rather than sent, so the
 * parent acts on it after this handler has returned.
 */
#include "ui/canvas/BitmapButton.h"

#include "platform/draw/DeviceContext.h"
#include "ui/draw/Painter.h"

bool BitmapButton::OnEraseBackground(DeviceContext& /*dc*/)
{
    // Reporting the background as erased keeps the default fill from flashing up before the paint.
    return true;
}

void BitmapButton::OnLButtonDown(unsigned /*keys*/, PixelPoint /*point*/)
{
    pressed = 1;
    Invalidate(true);
}

void BitmapButton::OnLButtonUp(unsigned /*keys*/, PixelPoint /*point*/)
{
    pressed = 0;
    Invalidate(true);
    if (Parent() != nullptr) {
        Parent()->PostMessage(static_cast<unsigned>(Id()), kReleased, 0);
    }
}

void BitmapButton::OnPaint()
{
    WindowPaint paint(*this);
    Painter painter;
    painter.SetDC(&paint.DC());
    const PixelRect client = ClientRect();
    const GdiBitmap& picture = pressed ? pressedPicture : normal;
    if (picture.IsCreated()) {
        // Only a window shaped by its picture shows the picture.
        GdiRegion region;
        if (GetWindowRegion(region)) {
            GdiBrush brush;
            brush.CreatePattern(picture);
            paint.DC().FillRegion(region, brush);
        }
    } else {
        Color colour;
        colour.Set(pressed ? 255 : 0, 0, pressed ? 0 : 255);
        painter.Disc(Rect{client.left, client.top, client.right, client.bottom}, 1, colour);
    }
    // The caption moves one pixel right and down while pressed, from 7, 7 to 8, 8.
    const int offset = pressed ? 8 : 7;
    painter.TextOut(offset, offset, GetText());
}

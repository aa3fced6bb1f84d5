/*
 * Paints a coloured box with text in a single pass. SetText invalidates without erasing and
 * OnPaint fills the whole client area before writing, so the old text is covered.
 */
#include "ui/draw/BoxLabel.h"

#include "ui/draw/CellPainter.h"
#include "ui/draw/Painter.h"

BoxLabel::BoxLabel()
{
    background.Set(210, 210, 210);
    font.SetSystem();
    placement.Enable();
}

void BoxLabel::SetText(const std::string& newText)
{
    text = newText;
    Invalidate(false);
}

void BoxLabel::OnPaint()
{
    WindowPaint paint(*this);
    Painter painter;
    painter.SetDC(&paint.DC());
    const PixelRect client = ClientRect();
    CellPainter cell(&painter, Rect{client.left, client.top, client.right, client.bottom});
    cell.Fill(background);
    cell.DrawTextWith(text, font, placement);
}

bool BoxLabel::OnEraseBackground(DeviceContext& /*dc*/)
{
    // Reports the background as erased, which keeps the system from painting it before OnPaint
    // does.
    return true;
}

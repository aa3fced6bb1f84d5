/*
 * Paints a label's text across its client area with its own font and placement. The paint context
 * must outlive the painter's use of its device context.
 */
#include "ui/FontLabel.h"

#include "ui/CellPainter.h"
#include "ui/Painter.h"

FontLabel::FontLabel()
{
    font.SetSystem();
    placement.Enable();
}

void FontLabel::OnPaint()
{
    WindowPaint paint(*this);
    Painter painter;
    painter.SetDC(&paint.DC());
    const PixelRect client = ClientRect();
    CellPainter cell(&painter, Rect{client.left, client.top, client.right, client.bottom});
    cell.DrawTextWith(GetText(), font, placement);
}

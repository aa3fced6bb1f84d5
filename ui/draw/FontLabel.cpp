/*
 * Draws a static control's own text with a chosen font and placement, fetching the text at each
 * paint and filling no background.
 */
#include "ui/draw/FontLabel.h"

#include "platform/draw/DeviceContext.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/Painter.h"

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
    // Set on the context before drawing, because the text call below carries no edge colour.
    paint.DC().SetTextEdgeColor(edge);
    CellPainter cell(&painter, Rect{client.left, client.top, client.right, client.bottom});
    cell.DrawTextWith(GetText(), font, placement);
}

/*
 * Ties a cell painter to the painter and style stored beside it, and binds them to a device
 * context.
 */
#include "ui/draw/PaintContext.h"

PaintContext::PaintContext()
{
    style.EnableParts(false, false, false, false, false);
    cell = CellPainter(&painter, &style, cell.rect);
}

PaintContext::PaintContext(DeviceContext* dc, const Rect& rect) : PaintContext()
{
    Bind(dc, rect);
}

void PaintContext::Bind(DeviceContext* dc, const Rect& rect)
{
    painter.SetDC(dc);
    cell = CellPainter(&painter, &style, rect);
}

#pragma once

#include "foundation/containers/Rect.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"
#include "ui/draw/Painter.h"

// A painter, a style and a cell painter over them, for one control.
class PaintContext {
public:
    CellPainter cell;
    Painter painter;
    CellStyle style;

    // No device context; a style with every part disabled.
    PaintContext();
    PaintContext(DeviceContext* dc, const Rect& rect);
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    void Bind(DeviceContext* dc, const Rect& rect);
};

/*
 * Draws into one rectangle of a Painter and derives further painters for parts of it. The drawing
 * methods check IsReady first and do nothing without a usable painter, while the deriving methods
 * only compute rectangles. A derived painter shares the painter pointer and, unless another is
 * given, the style pointer, so both objects must outlive it. Right and bottom belong to the
 * rectangle, as the loops in Tint and the -1 in FixedCell show.
 */
#include "ui/draw/CellPainter.h"

#include "platform/draw/DeviceContext.h"
#include "ui/draw/Painter.h"
#include "ui/draw/ScaleMap.h"

namespace {

Color Shifted(Color c, int delta)
{
    c.AddClamped(delta, delta, delta);
    return c;
}

}  // namespace

CellPainter::CellPainter()
{
    rect.SetEmpty();
}

// Leaves the style null, so FillBackground, VLine and HLine draw nothing.
CellPainter::CellPainter(Painter* p, const Rect& r) : painter(p), rect(r) {}

CellPainter::CellPainter(Painter* p, CellStyle* s, const Rect& r) : painter(p), style(s), rect(r) {}

bool CellPainter::IsReady() const
{
    return painter != nullptr && painter->IsReady();
}

void CellPainter::FillBackground()
{
    // Both flags must be set: enabled says the part is in use, visible that it shows.
    if (IsReady() && style != nullptr && style->fill.enabled && style->fill.visible) {
        painter->FillRect(rect, style->fill.color);
    }
}

void CellPainter::Fill(Color color)
{
    if (IsReady()) {
        painter->FillRect(rect, color);
    }
}

void CellPainter::Tint(Color color, double factor)
{
    if (!IsReady()) {
        return;
    }
    // Works pixel by pixel through the device context, so the cost grows with the area; better
    // kept to small rectangles.
    DeviceContext& dc = *painter->GetDC();
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            const Rgb old = dc.GetPixel(x, y);
            if (old == kInvalidColor) {
                continue;  // outside the picture
            }
            Color pixel;
            pixel.value = old;
            // Interpolate takes the old pixel's share, hence the reversal: factor 0.25 passes 0.75
            // and the pixel keeps three quarters of itself.
            dc.SetPixel(x, y, color.Interpolate(pixel, 1.0 - factor).value);
        }
    }
}

void CellPainter::DiagonalLines(Color color, int spacing)
{
    Hatch(color, BrushStyle::kLattice, spacing);
}

void CellPainter::DiagonalDots(Color color, int period)
{
    Hatch(color, BrushStyle::kPixelDiagonals, period);
}

void CellPainter::Hatch(Color color, int kind, int hatch)
{
    if (IsReady()) {
        BrushStyle brush;
        // Must come before the assignments below, since SetDefaults resets kind, hatch and colour.
        brush.SetDefaults();
        brush.kind = kind;
        brush.hatch = hatch;
        brush.color = color;
        painter->HatchRect(rect, brush);
    }
}

void CellPainter::StyledLine(const PenStyle& pen)
{
    if (IsReady()) {
        painter->StyledSegment(rect, pen);
    }
}

void CellPainter::Line(int width, Color color)
{
    if (IsReady()) {
        // Runs from the top-left to the bottom-right corner, so it is a diagonal unless the
        // rectangle has no extent one way.
        painter->LineWith(rect.left, rect.top, rect.right, rect.bottom, width, color);
    }
}

void CellPainter::VLine(int x)
{
    if (IsReady() && style != nullptr) {
        // A segment with equal left and right is a vertical line. The x is not checked against the
        // rectangle, so it may fall outside.
        Rect r;
        r.Set(x, rect.top, x, rect.bottom);
        painter->StyledSegment(r, style->pen);
    }
}

void CellPainter::HLine(int y)
{
    if (IsReady() && style != nullptr) {
        Rect r;
        r.Set(rect.left, y, rect.right, y);
        painter->StyledSegment(r, style->pen);
    }
}

void CellPainter::Frame(int width, Color color)
{
    if (IsReady()) {
        painter->Frame(rect, width, color);
    }
}

void CellPainter::DrawEdges(int width, Color left, Color top, Color right, Color bottom)
{
    if (!IsReady()) {
        return;
    }
    // Where edges overlap at a corner, the one drawn later stays on top: right and bottom over
    // left and top.
    painter->KindSegment(rect.LeftEdge(0, 0), PenStyle::kSolid, width, left);
    painter->KindSegment(rect.TopEdge(0, 0), PenStyle::kSolid, width, top);
    painter->KindSegment(rect.RightEdge(0, 0), PenStyle::kSolid, width, right);
    painter->KindSegment(rect.BottomEdge(0, 0), PenStyle::kSolid, width, bottom);
}

void CellPainter::DrawBorders(const BorderSet& borders)
{
    if (!IsReady()) {
        return;
    }
    painter->StyledSegment(rect.LeftEdge(0, 0), borders.left);
    painter->StyledSegment(rect.TopEdge(0, 0), borders.top);
    painter->StyledSegment(rect.RightEdge(0, 0), borders.right);
    painter->StyledSegment(rect.BottomEdge(0, 0), borders.bottom);
}

void CellPainter::Circle(Color color)
{
    if (IsReady()) {
        painter->Circle(rect, 0, color);
    }
}

void CellPainter::Disc(Color color)
{
    if (IsReady()) {
        painter->Disc(rect, 0, color);
    }
}

void CellPainter::HatchedDisc(Color color)
{
    if (IsReady()) {
        // Before the :: the compiler looks only for types and namespaces, so this Hatch is not the
        // member function.
        painter->HatchedEllipse(rect, color, Hatch::BDiagonal);
    }
}

void CellPainter::Draw3DFrame(Color color, int width, bool pressed)
{
    if (!IsReady()) {
        return;
    }
    // The fill goes first because it covers the whole rectangle and would wipe out the edges.
    Fill(color);
    // Light on the left and top looks raised, and swapping the two looks pressed. A grey of 128
    // gives edges of 228 and 28.
    const Color light = Shifted(color, 100);
    const Color dark = Shifted(color, -100);
    if (pressed) {
        DrawEdges(width, dark, dark, light, light);
    } else {
        DrawEdges(width, light, light, dark, dark);
    }
}

void CellPainter::BlitFrom(const DeviceContext& source, int width, int height, uint32_t rop)
{
    if (IsReady()) {
        // The size comes from the caller and is not cut to the rectangle, which supplies only the
        // top-left corner.
        painter->GetDC()->BitBlt(rect.left, rect.top, width, height, source, 0, 0, rop);
    }
}

void CellPainter::CopyMasked(const DeviceContext& mask, const DeviceContext& source, int sx, int sy,
                             int width, int height)
{
    if (IsReady()) {
        painter->CopyMaskedPixels(rect.left, rect.top, width, height, mask, source, sx, sy);
    }
}

CellPainter CellPainter::WithStyle(CellStyle* other) const
{
    return CellPainter(painter, other, rect);
}

CellPainter CellPainter::WithRect(const Rect& r) const
{
    return CellPainter(painter, style, r);
}

CellPainter CellPainter::Clipped(const Rect& r) const
{
    // Intersects a copy, so this painter's own rectangle stays as it is.
    Rect clipped = r;
    clipped.Intersect(rect);
    return WithRect(clipped);
}

CellPainter CellPainter::SubRect(const Rect& relative) const
{
    return Clipped(rect.MapChild(relative));
}

CellPainter CellPainter::SubRectStyled(const Rect& relative, CellStyle* other) const
{
    // Unlike SubRect this does not clip, so the part may reach beyond the parent.
    return CellPainter(painter, other, rect.MapChild(relative));
}

CellPainter CellPainter::SubRectAt(int x1, int y1, int x2, int y2) const
{
    Rect r;
    // The arguments are offsets from the top-left corner: with left at 10, x1 = 5 and x2 = 14 give
    // columns 15 to 24.
    r.Set(rect.left + x1, rect.top + y1, rect.left + x2, rect.top + y2);
    return Clipped(r);
}

CellPainter CellPainter::ColumnSpan(int x1, int x2, bool clip) const
{
    const Rect r = rect.ColumnBand(x1, x2);
    return clip ? Clipped(r) : WithRect(r);
}

CellPainter CellPainter::RowSpan(int y1, int y2, bool clip) const
{
    const Rect r = rect.RowBand(y1, y2);
    return clip ? Clipped(r) : WithRect(r);
}

CellPainter CellPainter::GridCell(int rows, int columns, int row, int column) const
{
    ScaleMap map;
    Rect cells;
    // Rows and columns count from 1, and columns go in the horizontal place of the rectangle, rows
    // in the vertical.
    cells.Set(1, 1, columns, rows);
    map.Init(rect, cells);
    return WithRect(map.CellRect(row, column));
}

CellPainter CellPainter::FixedCell(int h, int w, int row, int column) const
{
    Rect r;
    // Counts from 1 with inclusive ends: from origin 0,0 with h = 20 and w = 50, row 2, column 3
    // covers 100 to 149 across and 20 to 39 down.
    r.Set(rect.left + w * (column - 1), rect.top + h * (row - 1), rect.left + w * column - 1,
          rect.top + h * row - 1);
    return Clipped(r);
}

CellPainter CellPainter::LeftEdge() const
{
    return WithRect(rect.LeftEdge(0, 0));
}

CellPainter CellPainter::TopEdge() const
{
    return WithRect(rect.TopEdge(0, 0));
}

CellPainter CellPainter::RightEdge() const
{
    return WithRect(rect.RightEdge(0, 0));
}

CellPainter CellPainter::BottomEdge() const
{
    return WithRect(rect.BottomEdge(0, 0));
}

CellPainter CellPainter::InsetMargins(const Rect& margins) const
{
    return WithRect(rect.InsetMargins(margins));
}

CellPainter CellPainter::InsetMargins(int left, int top, int right, int bottom) const
{
    Rect margins;
    margins.Set(left, top, right, bottom);
    return InsetMargins(margins);
}

CellPainter CellPainter::Inset(int dx, int dy) const
{
    return WithRect(rect.Inset(dx, dy));
}

CellPainter CellPainter::CenterSize(int width, int height) const
{
    return WithRect(rect.CenterSize(width, height));
}

CellPainter CellPainter::AspectFit(double ratio) const
{
    Rect r = rect;
    const int w = rect.Width();
    const int h = rect.Height();
    // Also keeps the division by h below from meeting zero.
    if (ratio <= 0 || h <= 0) {
        return WithRect(r);  // no shape to keep
    }
    // Too wide for the ratio cuts the width, otherwise the height. At 200 by 100, ratio 1 leaves
    // 100 columns and ratio 4 leaves 50 rows; fractions are dropped.
    if (static_cast<double>(w) / h >= ratio) {
        r.right = r.left + static_cast<int>(h * ratio) - 1;
    } else {
        r.bottom = r.top + static_cast<int>(w / ratio) - 1;
    }
    return WithRect(r);
}

CellPainter CellPainter::ScaleCorner(double sx, double sy) const
{
    Rect r = rect;
    // Scales the coordinate itself, not the width: right = 199 with sx = 0.5 becomes 99 wherever
    // left is.
    r.right = static_cast<int>(r.right * sx);
    r.bottom = static_cast<int>(r.bottom * sy);
    return WithRect(r);
}

/*
 * Paints a finished layout: grid lines first, then the cells row by row, then the background to
 * the right of and below the last entries. Positions in the layout are pixel offsets from the
 * area's top-left corner, and SubRect turns them into a painter for each cell. Data cells get
 * their fill, tint, borders and text in that order, while header cells are drawn as raised
 * buttons.
 */
#include "ui/grid/GridPainter.h"

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "ui/canvas/ButtonItem.h"
#include "ui/draw/Painter.h"

namespace {

Color SelectionColor()
{
    Color c;
    c.Set(210, 210, 240);
    return c;
}

void DrawLines(CellPainter& painting, const GridLook& look, const GridLayout& layout)
{
    CellStyle lineStyle;
    lineStyle.pen = look.gridLines;
    CellPainter lines = painting.WithStyle(&lineStyle);
    for (const LayoutEntry& column : layout.columns) {
        // End() is the entry's last pixel, so the line lies inside the column: position 20 and
        // size 30 put it at 49.
        lines.VLine(painting.rect.left + column.End());
    }
    for (const LayoutEntry& row : layout.rows) {
        lines.HLine(painting.rect.top + row.End());
    }
}

void FillOutside(CellPainter& area, const GridLook& look, const GridLayout& layout)
{
    if (!look.background.visible) {
        return;
    }
    // Without entries the end is -1, so the fill starts at offset 0 and covers the area.
    const int right =
        layout.columns.GetCount() > 0 ? layout.columns[layout.columns.GetCount()].End() : -1;
    const int bottom = layout.rows.GetCount() > 0 ? layout.rows[layout.rows.GetCount()].End() : -1;
    const Rect& r = area.rect;
    if (r.left + right < r.right) {
        area.SubRect(Rect{right + 1, 0, r.Width() - 1, r.Height() - 1}).Fill(look.background.color);
    }
    if (r.top + bottom < r.bottom) {
        area.SubRect(Rect{0, bottom + 1, r.Width() - 1, r.Height() - 1})
            .Fill(look.background.color);
    }
}

}  // namespace

CellStyle GridPainter::HeaderStyle()
{
    CellStyle style;
    style.EnableParts(false, false, false, true, true);
    style.fill.color.SetButtonFace();
    style.placement.Set(TextPlacement::kCentre, TextPlacement::kCentre, TextPlacement::kWrapped);
    return style;
}

CellStyle GridPainter::HeaderStyle(const CellStyle& header, const CellFormat& format)
{
    // A copy, so one header cell's fill does not carry over to the next.
    CellStyle style = header;
    if (format.fill.enabled) {
        style.fill.color = format.fill.color;
    }
    return style;
}

void GridPainter::Draw(CellPainter& area, const GridLook& look, const GridLayout& layout)
{
    if (look.drawFlag != 1 || !area.IsReady()) {
        return;
    }
    const int rowCount = layout.rows.GetCount();
    const int columnCount = layout.columns.GetCount();
    if (rowCount > 0 && columnCount > 0) {
        CellPainter painting = area.SubRect(
            Rect{0, 0, layout.columns[columnCount].End(), layout.rows[rowCount].End()});
        // Comes before the cells, so that what they paint lies over the grid lines.
        DrawLines(painting, look, layout);
        const CellStyle header = HeaderStyle();
        for (int r = 1; r <= rowCount; ++r) {
            const LayoutEntry& row = layout.rows[r];
            for (int c = 1; c <= columnCount; ++c) {
                const LayoutEntry& column = layout.columns[c];
                const CellView& view = layout.Cell(r, c);
                // Fills leave the last pixel column and row, where the grid lines lie.
                CellPainter cell =
                    area.SubRect(Rect{column.position, row.position, column.End(), row.End()});
                // Index 0 marks a header. A selected header cell goes to DrawCell as well, which
                // gives it the tint in place of the raised face.
                if ((row.index >= 1 && column.index >= 1) || view.selected) {
                    DrawCell(cell, view);
                } else {
                    ButtonItem::Draw3D(ButtonItem::kRaised, true, cell,
                                       HeaderStyle(header, view.format), view.text);
                }
            }
        }
    }
    // Also runs when there are no rows or columns, and then fills the whole area.
    FillOutside(area, look, layout);
}

void GridPainter::DrawCell(CellPainter& cell, const CellView& view)
{
    const CellFormat& f = view.format;
    if (f.fill.enabled) {
        cell.Fill(f.fill.color);
    }
    // The tint covers the cell's own fill but comes before the borders and text, which stay
    // visible.
    if (view.selected) {
        cell.Fill(SelectionColor());
    }
    if (f.top.enabled) {
        cell.TopEdge().StyledLine(f.top);
    }
    if (f.bottom.enabled) {
        cell.BottomEdge().StyledLine(f.bottom);
    }
    if (f.left.enabled) {
        cell.LeftEdge().StyledLine(f.left);
    }
    if (f.right.enabled) {
        cell.RightEdge().StyledLine(f.right);
    }
    if (!view.text.empty() && cell.IsReady()) {
        // A text wider than its cell is cut at the cell's edge: drawn whole it would cross the
        // grid lines beside it, which the next cells' fills leave uncovered.
        DeviceContext& dc = *cell.painter->GetDC();
        GdiRegion clip;
        // A GDI region leaves out its right and bottom edges, so text stays off the last pixel
        // column and row, where the grid lines lie.
        clip.SetRect(PixelRect{cell.rect.left, cell.rect.top, cell.rect.right, cell.rect.bottom});
        dc.SetClipRegion(&clip);
        cell.InsetMargins(2, 0, 2, 0).DrawTextWith(view.text, f.font, f.alignment);
        // The clip region belongs to the device context, so left in place it would cut off the
        // cells drawn next. A region the caller had selected is gone after this too.
        dc.SetClipRegion(nullptr);
    }
}

#include "ui/draw/LinePrinter.h"

#include <algorithm>
#include <climits>

#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextFitter.h"

LinePrinter::LinePrinter()
{
    area.style = &style;
}

void LinePrinter::SetDefaults()
{
    style.SetDefaults();
    style.fill.color.Set(230, 230, 200);
    lineHeight = 20;
}

void LinePrinter::Home()
{
    x = 0;
    y = 0;
}

void LinePrinter::NewLine()
{
    x = 0;
    y += lineHeight;
}

bool LinePrinter::HasRoom() const
{
    return y >= 0 && area.rect.Height() >= y + lineHeight;
}

CellPainter LinePrinter::CurrentLine()
{
    const Rect& a = area.rect;
    Rect line;
    line.Set(a.left + x, a.top + y, a.right, a.top + y + lineHeight - 1);
    line.Intersect(a);
    return CellPainter(area.painter, &style, line);
}

void LinePrinter::WriteLine(const std::string& text)
{
    if (HasRoom() && !text.empty()) {
        CurrentLine().WriteClipped(text, true);
        y += lineHeight;
    }
}

void LinePrinter::WriteWrapped(const std::string& text)
{
    WriteRows(CutWrapped(text, RowsWithRoom(), false).rows);
}

int LinePrinter::RowsWithRoom() const
{
    if (!HasRoom()) {
        return 0;
    }
    // Lines of no height all fit; after a line that goes up there is no room.
    if (lineHeight < 1) {
        return lineHeight == 0 ? INT_MAX : 1;
    }
    return (area.rect.Height() - y) / lineHeight;
}

// A row is cut from no more of the text than could ever fit it (`Painter::MeasurableLength`:
// one character more than the line has pixels, each of at most two bytes), so that each row
// costs the same however much text follows it.
LinePrinter::WrappedRows LinePrinter::CutWrapped(std::string_view text, int most, bool countRest)
{
    WrappedRows cut;
    if (area.painter == nullptr) {
        cut.cut = !text.empty();
        return cut;
    }
    Painter& painter = *area.painter;
    const int width = CurrentLine().rect.Width();
    const bool selected = painter.Fonts().Select(style.font);
    const size_t reach = 2 * (static_cast<size_t>(std::max(width, 0)) + 2);
    size_t at = 0;
    while (at < text.size() && static_cast<int>(cut.rows.size()) < most) {
        const std::string piece(text.substr(at, reach));
        const std::vector<int> ends = Painter::CharacterEnds(piece);
        const int fit = painter.CharsThatFit(piece, width);
        cut.rows.push_back(piece.substr(0, fit > 0 ? static_cast<size_t>(ends[fit - 1]) : 0));
        // A line too narrow for one character still moves on by one, so the cutting ends.
        at += static_cast<size_t>(ends[std::max(fit, 1) - 1]);
    }
    cut.cut = at < text.size();
    if (cut.cut && countRest) {
        TextFitter fitter(painter, width);
        fitter.Load(text.substr(at));
        for (int from = 0; from < fitter.Count(); ++cut.more) {
            from = std::max(fitter.FitCounted(from), from + 1);
        }
    }
    if (selected) {
        painter.Fonts().Release();
    }
    return cut;
}

void LinePrinter::WriteRows(const std::vector<std::string>& rows)
{
    for (const std::string& row : rows) {
        if (!HasRoom()) {
            return;
        }
        if (!row.empty()) {
            CurrentLine().WriteClipped(row, true);
        }
        y += lineHeight;
    }
}

Rect LinePrinter::LineRect(const std::string& text)
{
    Rect r;
    if (!HasRoom() || text.empty()) {
        return r;
    }
    const Rect used = CurrentLine().WriteMeasured(text, true);
    x += used.Width();
    r.Set(used.left, used.top, used.right, used.top + style.font.height);
    return r;
}

void LinePrinter::DrawBitmap(const OffscreenBitmap& bitmap)
{
    if (HasRoom()) {
        const Point size = bitmap.GetSize();
        CurrentLine().BlitFrom(bitmap.DC(), size.x, size.y, Rop::SrcCopy);
    }
}

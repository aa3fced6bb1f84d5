#include "ui/draw/LinePrinter.h"

#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/Painter.h"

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
    std::string rest = text;
    while (!rest.empty() && HasRoom()) {
        const int written = CurrentLine().WriteClipped(rest, true);
        const std::vector<int> ends = Painter::CharacterEnds(rest);
        // A line too narrow for one character still moves on by one, so the loop ends.
        const int skip = written > 0 ? written : 1;
        rest.erase(0, ends[skip - 1]);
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

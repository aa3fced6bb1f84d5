/*
 * Writes text lines into a panel bitmap and copies that to the offscreen bitmap for painting.
 * AddLine both prints a line and records it in written_; the record serves to measure the room
 * needed and to print everything again after a resize. Lines added before the panel exists are
 * dropped, and added lines show only after Redraw. Draw and Relayout forget the record, while
 * WriteAgain keeps it.
 */
#include "ui/canvas/TextLogWnd.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"

TextLogWnd::TextLogWnd()
{
    background.Set(220, 250, 200);
    printer.SetDefaults();
    printer.style.font.width = 8;
    printer.style.font.height = 16;
    printer.style.font.color.Set(80, 80, 150);
}

void TextLogWnd::CreatePanel()
{
    const PixelRect client = Window::ClientRect();
    panel.Create(nullptr, client.Width(), client.Height());
    EnsureOffscreen();
    painter.SetDC(&panel.DC());
    canvas = CellPainter(&painter, ClientRect());
    printer.area.painter = &painter;
    printer.area.rect = canvas.rect;
}

void TextLogWnd::Relayout()
{
    CreatePanel();
    Draw();
}

// Leaves written_ and the printer's position alone, so WriteAgain can wipe the panel and still
// replay the lines.
void TextLogWnd::Clear()
{
    canvas.Fill(background);
    printer.area.rect = canvas.rect.Inset(margin, margin);
    printer.style.fill.color = background;
}

void TextLogWnd::Draw()
{
    if (!panel.IsCreated()) {
        return;
    }
    written_.clear();
    Clear();
    printer.lineHeight = lineHeight;
    printer.Home();
}

void TextLogWnd::AddLine(const std::string& text)
{
    if (panel.IsCreated()) {
        // Recorded before WriteLine moves the printer on. A line that does not fit is recorded
        // too, so a larger panel can show it later.
        written_.push_back({text, printer.style, printer.lineHeight, printer.y});
        printer.WriteLine(text);
    }
}

bool TextLogWnd::Fits(const std::string& text)
{
    const int room = printer.area.rect.Width();
    return room <= 0 || painter.TextWidth(text, printer.style.font) <= room;
}

void TextLogWnd::AddLineIfNotBlank(const std::string& text)
{
    if (!StrUtil::IsBlank(text)) {
        AddLine(text);
    }
}

int TextLogWnd::LinesShown() const
{
    int shown = 0;
    for (const WrittenLine& line : written_) {
        // In an area 100 high, a line of height 20 at y = 80 counts because it ends exactly at
        // 100; at y = 81 it does not.
        if (line.y >= 0 && printer.area.rect.Height() >= line.y + line.lineHeight) {
            ++shown;
        }
    }
    return shown;
}

// The canvas holds one pixel more each way than the window.
PixelSize TextLogWnd::LeastSize()
{
    PixelSize least;
    if (!panel.IsCreated()) {
        return least;
    }
    for (const WrittenLine& line : written_) {
        least.cx = std::max(least.cx, painter.TextWidth(line.text, line.style.font));
        least.cy = std::max(least.cy, line.y + line.lineHeight);
    }
    // Lines up to 200 wide and reaching down to 60, with a margin of 10, need a window of 219 by
    // 79.
    return PixelSize{least.cx + 2 * margin - 1, least.cy + 2 * margin - 1};
}

void TextLogWnd::KeepLinesInWindow(SkinDialog& dialog, PixelSize least)
{
    room_.Attach(dialog, Id(), least);
    // The offered width is ignored because lines do not wrap.
    room_.Keep([this](int) { return LeastSize(); });
}

// The printer goes on from where the last line left it, so the owner can add more lines.
void TextLogWnd::WriteAgain()
{
    const CellStyle style = printer.style;
    const int height = printer.lineHeight;
    const int x = printer.x;
    const int y = printer.y;
    Clear();
    for (const WrittenLine& line : written_) {
        printer.style = line.style;
        printer.lineHeight = line.lineHeight;
        printer.y = line.y;
        printer.x = 0;
        printer.WriteLine(line.text);
    }
    printer.style = style;
    // The restored style brings back its earlier fill colour, so the current background is set
    // once more.
    printer.style.fill.color = background;
    printer.lineHeight = height;
    printer.x = x;
    printer.y = y;
}

// The panel is copied as it is: it has the window's size.
void TextLogWnd::Redraw()
{
    if (!IsReady() || !panel.IsCreated()) {
        return;
    }
    const PixelSize size = panel.Bitmap().Size();
    offscreen.StretchFrom(panel.DC(), size.cx, size.cy);
    InvalidateAll();
    // If this resizes the window, OnSize leads back here; ChildRoom returns early for an unchanged
    // need, which ends the round.
    room_.Keep([this](int) { return LeastSize(); });
}

void TextLogWnd::OnPaint()
{
    if (!panel.IsCreated()) {
        CreatePanel();
        Draw();
        Redraw();
    }
    CanvasWnd::OnPaint();
}

void TextLogWnd::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    if (panel.IsCreated()) {
        const PixelSize size = panel.Bitmap().Size();
        if (size.cx != width || size.cy != height) {
            CreatePanel();
            WriteAgain();
        }
    }
    Redraw();
}

#include "ui/canvas/TextLogWnd.h"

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

void TextLogWnd::Draw()
{
    if (!panel.IsCreated()) {
        return;
    }
    canvas.Fill(background);
    printer.area.rect = canvas.rect.Inset(margin, margin);
    printer.style.fill.color = background;
    printer.lineHeight = lineHeight;
    printer.Home();
}

void TextLogWnd::AddLine(const std::string& text)
{
    if (panel.IsCreated()) {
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

void TextLogWnd::Redraw()
{
    if (!IsReady() || !panel.IsCreated()) {
        return;
    }
    const PixelSize size = offscreen.Bitmap().Size();
    offscreen.StretchFrom(panel.DC(), size.cx, size.cy);
    InvalidateAll();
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
    Redraw();
}

#include "markup/MarkupLinePrinter.h"

#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/Painter.h"

void MarkupLinePrinter::Start(const CellPainter& area, int lineHeight)
{
    printer.SetDefaults();
    printer.area = area;
    printer.lineHeight = lineHeight;
    printer.Home();
}

void MarkupLinePrinter::DrawPicture(const OffscreenBitmap& picture)
{
    if (!printer.HasRoom()) {
        return;
    }
    // The picture's own size: the reported size is one more each way and would copy a black
    // column and row beside the picture.
    const Point size = picture.GetSize();
    printer.CurrentLine().BlitFrom(picture.DC(), size.x - 1, size.y - 1, Rop::SrcCopy);
}

// A grey line around the place the picture would cover.
void MarkupLinePrinter::DrawPictureFrame(const Point& size)
{
    if (!printer.HasRoom() || size.x < 1 || size.y < 1) {
        return;
    }
    CellPainter frame = printer.CurrentLine();
    frame.rect.right = frame.rect.left + size.x - 1;
    frame.rect.bottom = frame.rect.top + size.y - 1;
    Color grey;
    grey.Set(160, 160, 160);
    frame.Frame(1, grey);
}

#include "foundation/system/Printer.h"

#include "platform/system/Printing.h"
#include "platform/windows/MessageBox.h"

void Printer::Setup()
{
    if (Printers::HasPrinter()) {
        Printers::ShowSetupDialog(nullptr);
    } else if (!Printers::PdfFallbackPossible()) {
        MessageBox::Show("プリンタ情報が作成できませんでした", "", MessageBoxFlags::Ok);
    }
}

Point Printer::GetPageSize()
{
    PixelSize size;
    if (!Printers::DefaultPageSize(size)) {
        MessageBox::Show("印刷を開始できませんでした", "",
                         MessageBoxFlags::Ok | MessageBoxFlags::IconError);
        return Point(0, 0);
    }
    return Point(size.cx, size.cy);
}

#include "foundation/system/Printer.h"

#include "foundation/text/StrUtil.h"
#include "platform/system/Printing.h"
#include "platform/windows/MessageBox.h"

void Printer::Setup()
{
    if (Printers::HasPrinter()) {
        Printers::ShowSetupDialog(nullptr);
    } else if (Printers::PdfFallbackPossible()) {
        MessageBox::Show("プリンタが見つかりません。" + StrUtil::NewLine() +
                             "印刷すると、A4の用紙に印刷したPDFファイルを次のフォルダに作ります。" +
                             StrUtil::NewLine() + Printers::PdfFolder(),
                         "", MessageBoxFlags::Ok | MessageBoxFlags::IconInformation);
    } else {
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

void Printer::ReportOutput(const PrintJob& job)
{
    ReportPdf(job.PrintsToFile() ? job.OutputPath() : std::string());
}

void Printer::ReportPdf(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    MessageBox::Show(
        "プリンタが見つからないため、次のPDFファイルに印刷しました。" + StrUtil::NewLine() + path,
        "", MessageBoxFlags::Ok | MessageBoxFlags::IconInformation);
}

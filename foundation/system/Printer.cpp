#include "foundation/system/Printer.h"

#include <algorithm>

#include "foundation/files/Path.h"
#include "foundation/files/WriteFailure.h"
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
    if (!path.empty()) {
        MessageBox::Show(PdfsText({path}), "",
                         MessageBoxFlags::Ok | MessageBoxFlags::IconInformation);
    }
}

std::string Printer::UnwrittenPdfText(const std::string& path, int error)
{
    const std::string why = WriteFailure::Reason(path, error);
    std::string file = path;
    return "次のフォルダにPDFファイルを書き込めませんでした。" + StrUtil::NewLine() +
           Path(file).GetDirectory() + (why.empty() ? std::string() : StrUtil::NewLine() + why);
}

std::string Printer::PdfsText(const std::vector<std::string>& paths)
{
    if (paths.empty()) {
        return std::string();
    }
    const std::string nl = StrUtil::NewLine();
    std::string first = paths.front();
    std::string last = paths.back();
    const std::string folder = Path(first).GetDirectory();
    std::string files = first;
    if (paths.size() > 1) {
        const bool oneFolder = std::all_of(paths.begin(), paths.end(), [&](std::string p) {
            return Path(p).GetDirectory() == folder;
        });
        const std::string range =
            oneFolder ? Path(first).GetFileName() + " ～ " + Path(last).GetFileName()
                      : first + nl + "～ " + last;
        files = (oneFolder ? folder + nl : std::string()) + range + "（" +
                std::to_string(paths.size()) + "ファイル）";
    }
    return "プリンタが見つからないため、次のPDFファイルに印刷しました。" + nl + files;
}

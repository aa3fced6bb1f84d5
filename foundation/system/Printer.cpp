#include "foundation/system/Printer.h"

#include "foundation/files/Path.h"
#include "foundation/files/writing/FileRuns.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"
#include "platform/system/Printing.h"
#include "platform/windows/MessageBox.h"

namespace {

// Why no print can start on this machine, judged by a trial job as a print judges its own; kNone
// where one can. A trial that starts is abandoned before its first page, so it makes no file.
PrintFailure StartFailure()
{
    PrintJob trial;
    if (trial.Start(std::string())) {
        trial.Abort();
        return {};
    }
    return Printer::FailureOf(trial, false);
}

}  // namespace

void Printer::Setup()
{
    if (Printers::HasPrinter()) {
        Printers::ShowSetupDialog(nullptr);
        return;
    }
    const PrintFailure failure = StartFailure();
    if (failure.failure == PrintFailure::kNone) {
        MessageBox::Show("プリンタが見つかりません。" + StrUtil::NewLine() +
                             "印刷すると、A4の用紙に印刷したPDFファイルを次のフォルダに作ります。" +
                             StrUtil::NewLine() + FileRuns::Broken(Printers::PdfFolder()),
                         "", MessageBoxFlags::Ok | MessageBoxFlags::IconInformation);
    } else {
        // In the print's words: the folder, and why where the system tells.
        MessageBox::Show(FailureText(failure), "",
                         MessageBoxFlags::Ok | MessageBoxFlags::IconWarning);
    }
}

Point Printer::GetPageSize()
{
    PixelSize size;
    if (!Printers::DefaultPageSize(size)) {
        const std::string why = FailureText(StartFailure());
        MessageBox::Show(
            "印刷を開始できませんでした" + (why.empty() ? std::string() : StrUtil::NewLine() + why),
            "", MessageBoxFlags::Ok | MessageBoxFlags::IconError);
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
           FileRuns::Broken(Path(file).GetDirectory()) +
           (why.empty() ? std::string() : StrUtil::NewLine() + why);
}

std::string Printer::NoPrinterText(const std::string& folder, int error)
{
    // Why the folder takes no file, as the other commands say it of the same disk.
    const std::string why = WriteFailure::Reason(folder, error);
    const std::string nl = StrUtil::NewLine();
    return "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。" + nl +
           FileRuns::Broken(folder) + (why.empty() ? std::string() : nl + why);
}

std::string Printer::RefusedText(const std::string& printerName)
{
    return printerName.empty() ? std::string("プリンタが印刷を受け付けませんでした。")
                               : "プリンタ「" + printerName + "」が印刷を受け付けませんでした。";
}

PrintFailure Printer::FailureOf(const PrintJob& job, bool started)
{
    if (!started) {
        return {PrintFailure::kNoPrinter, Printers::PdfFolder(), job.WriteError()};
    }
    if (job.PrintsToFile()) {
        return {PrintFailure::kPdfNotWritten, job.OutputPath(), job.WriteError()};
    }
    return {PrintFailure::kPrinterFailed, Printers::DefaultPrinterName(), 0};
}

std::string Printer::FailureText(const PrintFailure& failure)
{
    switch (failure.failure) {
        case PrintFailure::kNoPrinter:
            return NoPrinterText(failure.where, failure.error);
        case PrintFailure::kPdfNotWritten:
            return UnwrittenPdfText(failure.where, failure.error);
        case PrintFailure::kPrinterFailed:
            return RefusedText(failure.where);
        default:
            return std::string();
    }
}

// Every file of a print has the document's name for its planned name, numbered where it was
// taken.
std::string Printer::PdfsText(const std::vector<std::string>& paths)
{
    if (paths.empty()) {
        return std::string();
    }
    std::vector<FileRuns::File> files;
    for (const std::string& path : paths) {
        files.push_back({path, 0, FileRuns::NumberIn(path)});
    }
    const std::string nl = StrUtil::NewLine();
    const std::string note = FileRuns::NumberNote(files);
    return "プリンタが見つからないため、次のPDFファイルに印刷しました。" + nl +
           FileRuns::Text(files) + (note.empty() ? std::string() : nl + note);
}

#include "platform/system/Printing.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <unistd.h>

#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/text/QtText.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"

namespace {

constexpr int kPdfResolution = 600;

QString Native(const std::string& sjisPath)
{
    return QtText::FromPath(sjisPath);
}

// The PDF printer: A4 at 600 dots per inch with the usual margins.
void SetUpPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(kPdfResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool PathExists(const std::string& sjisPath)
{
    return access(TextCodec::ToNativePath(sjisPath).c_str(), F_OK) == 0;
}

// "name.pdf", or the first of "name(2).pdf", "name(3).pdf", ... that does not exist yet, so
// that a job never replaces the file of an earlier one.
std::string FreePdfPath(const std::string& sjisPath)
{
    if (!PathExists(sjisPath)) {
        return sjisPath;
    }
    const std::string stem = sjisPath.substr(0, sjisPath.size() - 4);  // without ".pdf"
    constexpr int kLastNumber = 100000;
    std::string candidate;
    for (int n = 2; n <= kLastNumber; ++n) {
        candidate = stem + "(" + std::to_string(n) + ").pdf";
        if (!PathExists(candidate)) {
            break;
        }
    }
    return candidate;
}

PixelSize PrintableSize(QPrinter& printer)
{
    QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
    return {r.width(), r.height()};
}

}  // namespace

bool Printers::HasPrinter()
{
    Platform::EnsureApplication();
    return !TestHooks::NoPrinterSimulated() && !QPrinterInfo::defaultPrinter().isNull();
}

std::string Printers::DefaultPrinterName()
{
    return HasPrinter()
               ? TextCodec::ToSjis(QPrinterInfo::defaultPrinter().printerName().toStdString())
               : std::string();
}

bool Printers::PdfFallbackPossible()
{
    if (TestHooks::PdfImpossibleSimulated()) {
        return false;
    }
    std::string folder = TextCodec::ToNativePath(PdfFolder());
    return !folder.empty() && access(folder.c_str(), W_OK) == 0;
}

std::string Printers::PdfFolder()
{
    std::string folder = TestHooks::PdfFolder();
    if (folder.empty()) {
        folder = Platform::ProgramFolder();
    }
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string Printers::PdfPathFor(const std::string& sjisDocumentName)
{
    std::string name = sjisDocumentName.empty() ? std::string("document") : sjisDocumentName;
    for (char& c : name) {
        if (c == '/' || c == '\0') {
            c = '_';  // never a trail byte: safe on Shift-JIS text
        }
    }
    return PdfFolder() + name + ".pdf";
}

bool Printers::DefaultPageSize(PixelSize& size)
{
    size = {};
    Platform::EnsureApplication();
    if (HasPrinter()) {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        size = PrintableSize(printer);
        return size.cx > 0 && size.cy > 0;
    }
    if (!PdfFallbackPossible()) {
        return false;
    }
    size = PdfPageSize();
    return true;
}

PixelSize Printers::PdfPageSize()
{
    Platform::EnsureApplication();
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, QString());  // no file is written: nothing is painted
    return PrintableSize(printer);
}

bool Printers::ShowSetupDialog(Window* owner)
{
    if (!HasPrinter() || Platform::IsHeadless()) {
        return HasPrinter();
    }
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QWidget* parent = owner != nullptr ? static_cast<QWidget*>(owner->NativeWidget()) : nullptr;
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
    return true;
}

struct PrintJob::Impl {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<DeviceContext> dc;
    std::string pdfPath;
    bool started = false;
    bool pageOpen = false;
    int pages = 0;
};

PrintJob::PrintJob() : impl_(std::make_unique<Impl>()) {}

PrintJob::~PrintJob()
{
    if (impl_->started) {
        Abort();
    }
}

bool PrintJob::Start(const std::string& sjisDocumentName)
{
    if (impl_->started) {
        return false;
    }
    Platform::EnsureApplication();
    if (Printers::HasPrinter()) {
        impl_->printer =
            std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    } else if (Printers::PdfFallbackPossible()) {
        impl_->pdfPath = FreePdfPath(Printers::PdfPathFor(sjisDocumentName));
        impl_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetUpPdf(*impl_->printer, Native(impl_->pdfPath));
    } else {
        return false;
    }
    impl_->printer->setDocName(QString::fromStdString(TextCodec::ToUtf8(sjisDocumentName)));
    impl_->started = true;
    impl_->pages = 0;
    return true;
}

bool PrintJob::StartPage()
{
    if (!impl_->started || impl_->pageOpen) {
        return false;
    }
    if (!impl_->painter) {
        impl_->painter = std::make_unique<QPainter>();
        if (!impl_->painter->begin(impl_->printer.get())) {
            impl_->painter.reset();
            return false;
        }
    } else if (!impl_->printer->newPage()) {
        return false;
    }
    impl_->dc = DeviceContext::ForNativePainter(impl_->painter.get(), PageSize(), true);
    impl_->pageOpen = true;
    ++impl_->pages;
    return true;
}

DeviceContext* PrintJob::PageDC()
{
    return impl_->pageOpen ? impl_->dc.get() : nullptr;
}

bool PrintJob::EndPage()
{
    if (!impl_->pageOpen) {
        return false;
    }
    impl_->dc.reset();
    impl_->pageOpen = false;
    return true;
}

bool PrintJob::End()
{
    if (!impl_->started) {
        return false;
    }
    EndPage();
    bool ok = true;
    if (impl_->painter) {
        ok = impl_->painter->end();
    }
    impl_->painter.reset();
    impl_->printer.reset();
    impl_->started = false;
    ok = ok && impl_->pages > 0;
    // A PDF file that could not be completed is no document: none is left half written.
    if (!ok && !impl_->pdfPath.empty()) {
        unlink(TextCodec::ToNativePath(impl_->pdfPath).c_str());
    }
    return ok;
}

void PrintJob::Abort()
{
    if (!impl_->started) {
        return;
    }
    impl_->dc.reset();
    impl_->pageOpen = false;
    bool began = impl_->painter != nullptr;
    if (began) {
        impl_->printer->abort();
        impl_->painter->end();
    }
    impl_->painter.reset();
    impl_->printer.reset();
    impl_->started = false;
    if (began && !impl_->pdfPath.empty()) {
        unlink(TextCodec::ToNativePath(impl_->pdfPath).c_str());
    }
}

PixelSize PrintJob::PageSize() const
{
    return impl_->printer ? PrintableSize(*impl_->printer) : PixelSize{};
}

int PrintJob::DotsPerInch() const
{
    return impl_->printer ? impl_->printer->resolution() : 0;
}
bool PrintJob::PrintsToFile() const
{
    return !impl_->pdfPath.empty();
}
std::string PrintJob::OutputPath() const
{
    return impl_->pdfPath;
}

#include "platform/system/Printing.h"

#include <QBuffer>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"

namespace {

constexpr int kPdfResolution = 600;

// The PDF page: A4 at 600 dots per inch with the usual margins.
void SetUpPdf(QPdfWriter& pdf)
{
    pdf.setResolution(kPdfResolution);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The PDF file a job writes for want of a printer. Every write is checked, and the error
// number of the first that fails is kept: the PDF writer itself goes on as if every write had
// succeeded. The file is made only when the job's first page begins, and never replaces one.
class PdfFile : public QIODevice {
public:
    PdfFile() = default;
    ~PdfFile() override { CloseFile(); }
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Makes the file under this name and opens it for writing; false, with the error kept,
    // when it cannot (EEXIST where the name is taken: nothing is replaced). Before anything is
    // written, a failed making may be tried again under another name.
    bool Create(const std::string& nativePath)
    {
        if (fd_ >= 0 || written_ > 0) {
            return false;
        }
        path_ = nativePath;
        error_ = 0;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            Fail(errno);
            return false;
        }
        return QIODevice::open(QIODevice::WriteOnly);
    }
    // The file flushed to the disk and closed (the PDF writer may close it first).
    void close() override
    {
        CloseFile();
        QIODevice::close();
    }
    // Whether the whole document reached the disk: every write, the flush and the close
    // succeeded, the file is as long as what was written, and it ends in the PDF's end mark.
    bool Whole() const
    {
        struct stat info {};
        if (error_ != 0 || fd_ >= 0 || stat(path_.c_str(), &info) != 0 ||
            info.st_size != written_) {
            return false;
        }
        std::string tail = tail_;
        while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) {
            tail.pop_back();
        }
        return tail.size() >= 5 && tail.compare(tail.size() - 5, 5, "%%EOF") == 0;
    }
    int Error() const { return error_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // The PDF writer writes in many small pieces: they are gathered and written in blocks.
    qint64 writeData(const char* data, qint64 size) override
    {
        if (fd_ < 0 || error_ != 0) {
            return -1;
        }
        pending_.append(data, static_cast<size_t>(size));
        if (pending_.size() >= kBlock && !WritePending()) {
            return -1;
        }
        return size;
    }

private:
    void Fail(int error)
    {
        if (error_ == 0) {
            error_ = error != 0 ? error : EIO;
        }
    }
    // Writes what was gathered; false, with the error kept, when the disk takes not all of it.
    bool WritePending()
    {
        const char* data = pending_.data();
        for (size_t done = 0; done < pending_.size();) {
            size_t piece = pending_.size() - done;
            const long long room = TestHooks::PdfDiskRoom();
            if (room >= 0 && static_cast<long long>(piece) > room) {
                piece = static_cast<size_t>(room);
            }
            const ssize_t n = piece > 0 ? ::write(fd_, data + done, piece) : -1;
            if (n <= 0) {
                const int error = piece == 0 ? ENOSPC : n == 0 ? EIO : errno;
                if (error == EINTR) {
                    continue;
                }
                Fail(error);
                pending_.clear();
                return false;
            }
            TestHooks::UsePdfDiskRoom(n);
            Keep(data + done, n);
            done += static_cast<size_t>(n);
        }
        pending_.clear();
        return true;
    }
    // The last bytes written, where the end mark stands.
    void Keep(const char* data, ssize_t n)
    {
        written_ += n;
        tail_.append(data, static_cast<size_t>(n));
        if (tail_.size() > kTail) {
            tail_.erase(0, tail_.size() - kTail);
        }
    }
    void CloseFile()
    {
        if (fd_ < 0) {
            return;
        }
        if (error_ == 0) {
            WritePending();
        }
        if (fsync(fd_) != 0 && errno != EINVAL) {
            Fail(errno);
        }
        if (::close(fd_) != 0) {
            Fail(errno);
        }
        fd_ = -1;
    }

    static constexpr size_t kTail = 32;
    static constexpr size_t kBlock = 64 * 1024;
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    long long written_ = 0;
    std::string tail_;
    std::string pending_;
};

// Whether the name is taken, also by a link to nothing: the file cannot be made under it.
bool PathExists(const std::string& sjisPath)
{
    struct stat info {};
    return lstat(TextCodec::ToNativePath(sjisPath).c_str(), &info) == 0;
}

// "name.pdf", or the first of "name(2).pdf", "name(3).pdf", ... that is not taken yet, so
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

PixelSize PrintableSize(const QPagedPaintDevice& device, int resolution)
{
    QRect r = device.pageLayout().paintRectPixels(resolution);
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
    return !TestHooks::PdfImpossibleSimulated() && PdfFolderError() == 0;
}

int Printers::PdfFolderError()
{
    if (const int simulated = TestHooks::PdfFolderErrorSimulated()) {
        return simulated;
    }
    const std::string folder = TextCodec::ToNativePath(PdfFolder());
    if (folder.empty()) {
        return ENOENT;
    }
    if (access(folder.c_str(), W_OK) == 0) {
        return 0;
    }
    return errno != 0 ? errno : EACCES;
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
        size = PrintableSize(printer, printer.resolution());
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
    QBuffer nowhere;  // nothing is painted: nothing is written
    QPdfWriter pdf(&nowhere);
    SetUpPdf(pdf);
    return PrintableSize(pdf, pdf.resolution());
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
    // Without a printer: the PDF file and the writer that writes it (gone before the file).
    std::unique_ptr<PdfFile> pdfFile;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<DeviceContext> dc;
    std::string documentName;
    std::string pdfPath;
    bool toFile = false;
    bool started = false;
    bool pageOpen = false;
    int pages = 0;
    int writeError = 0;
    // The job made its PDF file (and so may remove it).
    bool pdfMade = false;

    QPagedPaintDevice* Device() const
    {
        return printer ? static_cast<QPagedPaintDevice*>(printer.get()) : pdf.get();
    }
    int Resolution() const { return printer ? printer->resolution() : pdf ? pdf->resolution() : 0; }
    // Lets go of the printer or the PDF file; true when the PDF file holds the whole document
    // (and for a printer).
    bool Release()
    {
        painter.reset();
        printer.reset();
        pdf.reset();
        bool whole = true;
        if (pdfFile) {
            pdfFile->close();
            whole = pdfFile->Whole();
            writeError = pdfFile->Error();
            pdfFile.reset();
        }
        return whole;
    }
    // Makes the PDF file, under the next free name where another program took the one chosen
    // meanwhile; false, with why in `writeError`, when it cannot be made.
    bool MakePdf()
    {
        // A program that keeps taking the names is not followed for ever.
        constexpr int kNames = 100;
        if (auto action = TestHooks::TakeBeforePdfFileMade()) {
            action(pdfPath);
        }
        for (int tried = 1;; ++tried) {
            pdfMade = pdfFile->Create(TextCodec::ToNativePath(pdfPath));
            if (pdfMade || pdfFile->Error() != EEXIST || tried == kNames) {
                break;
            }
            const std::string next = FreePdfPath(Printers::PdfPathFor(documentName));
            if (next == pdfPath) {
                break;
            }
            pdfPath = next;
        }
        if (!pdfMade) {
            writeError = pdfFile->Error();
            return false;
        }
        if (auto action = TestHooks::TakeWhilePdfFileWritten()) {
            action(pdfPath);
        }
        return true;
    }
    void RemovePdf()
    {
        if (pdfMade) {
            unlink(TextCodec::ToNativePath(pdfPath).c_str());
            pdfMade = false;
        }
    }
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
    impl_->documentName = sjisDocumentName;
    impl_->pdfPath.clear();
    impl_->toFile = false;
    impl_->pages = 0;
    impl_->writeError = 0;
    impl_->pdfMade = false;
    const QString title = QString::fromStdString(TextCodec::ToUtf8(sjisDocumentName));
    if (Printers::HasPrinter()) {
        impl_->printer =
            std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        impl_->printer->setDocName(title);
    } else {
        // Why the folder takes no file is read now, as the check finds it.
        impl_->writeError = Printers::PdfFolderError();
        if (impl_->writeError != 0 || TestHooks::PdfImpossibleSimulated()) {
            return false;
        }
        impl_->pdfPath = FreePdfPath(Printers::PdfPathFor(sjisDocumentName));
        impl_->toFile = true;
        impl_->pdfFile = std::make_unique<PdfFile>();
        impl_->pdf = std::make_unique<QPdfWriter>(impl_->pdfFile.get());
        SetUpPdf(*impl_->pdf);
        impl_->pdf->setTitle(title);
    }
    impl_->started = true;
    return true;
}

bool PrintJob::StartPage()
{
    if (!impl_->started || impl_->pageOpen) {
        return false;
    }
    if (!impl_->painter) {
        if (impl_->pdfFile && !impl_->MakePdf()) {
            return false;
        }
        impl_->painter = std::make_unique<QPainter>();
        if (!impl_->painter->begin(impl_->Device())) {
            impl_->painter.reset();
            return false;
        }
    } else if (!impl_->Device()->newPage()) {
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
    ok = impl_->Release() && ok && impl_->pages > 0;
    impl_->started = false;
    // A PDF file that could not be written whole is no document: none is left half written.
    if (!ok) {
        impl_->RemovePdf();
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
    const bool began = impl_->painter != nullptr;
    if (began) {
        if (impl_->printer) {
            impl_->printer->abort();
        }
        impl_->painter->end();
    }
    impl_->Release();
    impl_->started = false;
    impl_->RemovePdf();
}

PixelSize PrintJob::PageSize() const
{
    const QPagedPaintDevice* device = impl_->Device();
    return device != nullptr ? PrintableSize(*device, impl_->Resolution()) : PixelSize{};
}

int PrintJob::DotsPerInch() const
{
    return impl_->Resolution();
}
bool PrintJob::PrintsToFile() const
{
    return impl_->toFile;
}
std::string PrintJob::OutputPath() const
{
    return impl_->pdfPath;
}
int PrintJob::WriteError() const
{
    return impl_->writeError;
}

#pragma once

#include <memory>
#include <string>

#include "platform/PlatformTypes.h"

class DeviceContext;
class Window;

// The printers of the machine. Printing goes to the system's default printer; on a machine
// without one it goes to a PDF file in the program folder named after the document, so that
// printing always produces something a person can look at. Only when neither is possible (no
// printer and a program folder that cannot be written) is there "no printer".
class Printers {
public:
    static bool HasPrinter();
    static std::string DefaultPrinterName();  // Shift-JIS; empty without a printer
    static bool PdfFallbackPossible();
    // Why no PDF file can be written in their folder: the system's error number of the check of
    // the folder (EROFS on a disk mounted read-only, EACCES for a folder closed to the program,
    // ENOENT or ENOTDIR where there is no such folder); 0 when one can.
    static int PdfFolderError();
    // The printable size of the default printer's page (or of the PDF page) in device pixels.
    // Nothing is printed and no job is left open. False, with (0, 0), when there is no printer.
    static bool DefaultPageSize(PixelSize& size);
    // The printable size of the PDF page in device pixels, whether or not a PDF file could be
    // written now.
    static PixelSize PdfPageSize();
    // The default printer's settings dialog; false when there is no printer to set up.
    static bool ShowSetupDialog(Window* owner);
    // The PDF file of a document of this name; a job without a printer writes it, or, when the
    // name is taken already (by a file, a folder or a link), the first free numbered name
    // ("name(2).pdf", ...).
    static std::string PdfPathFor(const std::string& sjisDocumentName);
    // The folder of those PDF files (Shift-JIS, with a trailing "/").
    static std::string PdfFolder();
};

// One print job: pages drawn through a device context in the page's device pixels, the
// origin at the printable area's top-left corner.
class PrintJob {
public:
    PrintJob();
    ~PrintJob();  // abandons a job that was not ended: nothing is printed
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts a document; false when there is no printer (see `Printers`).
    bool Start(const std::string& sjisDocumentName);
    bool StartPage();
    // The page's device context, between `StartPage` and `EndPage`; null otherwise.
    DeviceContext* PageDC();
    bool EndPage();
    // Ends the document: the printer prints it, or the PDF file is complete. False when it
    // could not be; a PDF file that could not be written whole (a full disk) is removed.
    bool End();
    void Abort();

    PixelSize PageSize() const;
    int DotsPerInch() const;
    bool PrintsToFile() const;
    // The PDF file (Shift-JIS) when printing to one. A name that another program takes after
    // the job chose it gives way to the next free one when the file is made, on the first page.
    std::string OutputPath() const;
    // Why the PDF file could not be made or written: the system's error number (errno) of the
    // making, write, flush or close that failed, or, after a `Start` that failed for want of a
    // printer, of the check of the PDF files' folder; 0 when none failed or told why, or when
    // the job went to a printer.
    int WriteError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

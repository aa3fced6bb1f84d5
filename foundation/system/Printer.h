#pragma once

#include <string>
#include <vector>

#include "foundation/containers/Point.h"

class PrintJob;

// Why a print job did not go out, and what it concerns.
struct PrintFailure {
    enum Failure {
        kNone,
        // No printer, and no PDF file can be written in its folder (`where`) either.
        kNoPrinter,
        // The PDF file (`where`) written for want of a printer could not be written whole (a
        // full disk); it is removed.
        kPdfNotWritten,
        // The printer (`where`, its name) did not take the job.
        kPrinterFailed,
    };

    Failure failure = kNone;
    std::string where;
    // With kPdfNotWritten: the system's error number (errno) of the write that failed; 0 when
    // none was reported (the file was found cut short after the job). With kNoPrinter: that of
    // the check of the folder (EROFS on a disk mounted read-only).
    int error = 0;
};

// The application's printer: its settings dialog and the size of its page. Where the machine
// has no printer, the printer is a PDF file in the program folder (see the platform's
// printing); only when that cannot be written either is there no printer.
class Printer {
public:
    // The settings dialog of the default printer. Without a printer it says that there is none
    // and where printing will write its PDF files instead; where there is no printer at all, it
    // says why in the words a print that could not start uses (FailureText), as a warning.
    static void Setup();
    // The printable width and height of the page in device pixels; (0, 0) after the message
    // that printing cannot start, and why, when there is no printer. Nothing is printed.
    static Point GetPageSize();
    // After a job has ended: when it went to a PDF file for want of a printer, tells the person
    // which file it wrote; nothing for a job on a printer.
    static void ReportOutput(const PrintJob& job);
    // Tells the person that printing wrote this PDF file for want of a printer; nothing for an
    // empty path (a job on a printer).
    static void ReportPdf(const std::string& path);
    // What tells that the PDF file of a print could not be written whole (it is not kept): its
    // folder and, on a line of its own, why, where the system's error number or the folder
    // tells.
    static std::string UnwrittenPdfText(const std::string& path, int error);
    // What tells that a print went nowhere: no printer, and no PDF file can be made in their
    // folder; the folder and, on a line of its own, why, where the system's error number of the
    // check of the folder tells.
    static std::string NoPrinterText(const std::string& folder, int error);
    // What tells that the printer (its name; empty when unknown) did not take a job.
    static std::string RefusedText(const std::string& printerName);
    // Why a job that did not go out failed: it never started (no printer, and no PDF folder),
    // its PDF file was not made or written whole, or the printer did not take it.
    static PrintFailure FailureOf(const PrintJob& job, bool started);
    // What tells the failure, one of the three texts above; empty for kNone.
    static std::string FailureText(const PrintFailure& failure);
    // What tells the PDF files of one print of one document, in the order written: their folder,
    // their names as written, by runs of names that follow one another, and how many, as
    // FileRuns names files; and, where a name got its number because a file the print did not
    // write had taken the names before it, the line that says so. Empty for an empty list.
    static std::string PdfsText(const std::vector<std::string>& paths);
};

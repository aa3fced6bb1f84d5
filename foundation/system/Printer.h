#pragma once

#include <string>
#include <vector>

#include "foundation/containers/Point.h"

class PrintJob;

// The application's printer: its settings dialog and the size of its page. Where the machine
// has no printer, the printer is a PDF file in the program folder (see the platform's
// printing); only when that cannot be written either is there no printer.
class Printer {
public:
    // The settings dialog of the default printer. Without a printer it says that there is none
    // and where printing will write its PDF files instead, or
    // "プリンタ情報が作成できませんでした" when there is no printer at all.
    static void Setup();
    // The printable width and height of the page in device pixels; (0, 0) after the message
    // that printing cannot start when there is no printer. Nothing is printed: no job is
    // started to find the size.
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
    // What tells the files of one print of several pages or figures, in the order written: one
    // file by its path; several by their folder, the first and the last file and how many there
    // are. Empty for an empty list.
    static std::string PdfsText(const std::vector<std::string>& paths);
};

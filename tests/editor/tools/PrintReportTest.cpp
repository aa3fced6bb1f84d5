/*
 * Checks the text and the flags of the message that a PrintReport builds from the results of a
 * print. Small builders make the result of one figure: printed, written to a PDF file or failed
 * for a given reason. The single test lays out whole prints as a table of such results with the
 * message expected for them, and one loop feeds them to a report and compares. Part of the
 * expected text names a temporary folder made for the test, so the table is put together at run
 * time.
 */
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/tools/PrintReport.h"
#include "platform/windows/MessageBox.h"
#include "support/TestSupport.h"

namespace {

PageOutput ToPrinter()
{
    PageOutput out;
    out.printed = true;
    return out;
}

// Builds on a printed figure: one that went to a PDF file counts as printed too, and the path in
// pdfWritten is what tells the two apart.
PageOutput ToPdf(const std::string& path)
{
    PageOutput out = ToPrinter();
    out.pdfWritten = path;
    return out;
}

// What `where` holds depends on the failure. In the cases below it is the folder with its closing
// slash for kNoPrinter, the full path of the file for kPdfNotWritten and the printer's name for
// kPrinterFailed. An `error` of 0 means that the system gave no reason, and the message then has
// no line for one.
PageOutput Failed(PageOutput::Failure failure, const std::string& where, int error = 0)
{
    PageOutput out;
    out.failure = failure;
    out.where = where;
    out.error = error;
    return out;
}

}  // namespace

// One message for a whole print: nothing where every figure went to the printer, the PDF files
// where they went to files, and where figures were not printed, how many of how many (nothing
// printed, or which moves' figures were not, a run of neighbours as one range), each reason
// once (for a PDF file not written, why, as the system and the folder tell it), and what went
// out.
TEST(PrintReport, OneMessageTellsWhatThePrintDidAndWhyFiguresWereNotPrinted)
{
    testsupport::TempFolder folder;
    // The message shows a folder with its closing slash, so the slash is part of the expected text
    // as well as of the file paths built from it.
    const std::string full = folder.Path() + "/";
    const PageOutput noPrinter = Failed(PageOutput::kNoPrinter, full);
    // Differs from noPrinter in the error alone, which adds the line about the disk to the
    // message.
    const PageOutput noPrinterReadOnly = Failed(PageOutput::kNoPrinter, full, EROFS);
    const PageOutput pdfFailed =
        Failed(PageOutput::kPdfNotWritten, full + "棋譜印刷(2).pdf", ENOSPC);
    const PageOutput pdfCut = Failed(PageOutput::kPdfNotWritten, full + "棋譜印刷.pdf");
    const PageOutput noFolder =
        Failed(PageOutput::kPdfNotWritten, folder.Path() + "/gone/棋譜印刷.pdf", ENOENT);
    const PageOutput officeFailed = Failed(PageOutput::kPrinterFailed, "Office");
    const PageOutput unnamedFailed = Failed(PageOutput::kPrinterFailed, "");
    struct Case {
        const char* what;
        std::vector<PageOutput> figures;  // of 50 moves each
        std::string text;
        // The icon bit without the button; the loop adds Ok. It is 0 for the case without a text,
        // whose flags are not compared.
        unsigned icon;
    };
    // Names without a gap make one range: the plain name and (2) are joined, while (3), (5), (6),
    // (7) split at the missing 4 and also bring the line that explains the numbers. The icon
    // follows the outcome: information when the whole print went to files, error when nothing went
    // out, warning when a part did.
    const Case cases[] = {
        {"every figure on the printer", {ToPrinter(), ToPrinter(), ToPrinter()}, "", 0},
        {"every figure to a PDF file",
         {ToPdf("/p/棋譜印刷.pdf"), ToPdf("/p/棋譜印刷(2).pdf")},
         "プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n/p/\r\n"
         "棋譜印刷.pdf ～ 棋譜印刷(2).pdf（2ファイル）",
         MessageBoxFlags::IconInformation},
        {"files by the names written, where other files had taken names before and between",
         {ToPdf("/p/棋譜印刷(3).pdf"), ToPdf("/p/棋譜印刷(5).pdf"), ToPdf("/p/棋譜印刷(6).pdf"),
          ToPdf("/p/棋譜印刷(7).pdf")},
         "プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n/p/\r\n"
         "棋譜印刷(3).pdf、棋譜印刷(5).pdf ～ 棋譜印刷(7).pdf（4ファイル）\r\n"
         "名前の「(3)」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたもので"
         "す。",
         MessageBoxFlags::IconInformation},
        {"one figure, no printer and no folder",
         {noPrinter},
         "図を印刷できませんでした。何も印刷されていません。\r\n"
         "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。\r\n" +
             full,
         MessageBoxFlags::IconError},
        {"two figures, no printer and a folder on a disk mounted read-only",
         {noPrinterReadOnly, noPrinterReadOnly},
         "2図とも印刷できませんでした。何も印刷されていません。\r\n"
         "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。\r\n" +
             full + "\r\n書き込みのできないディスクです。",
         MessageBoxFlags::IconError},
        {"two figures whose PDF files could not be written, on a full disk",
         {pdfFailed, pdfFailed},
         "2図とも印刷できませんでした。何も印刷されていません。\r\n"
         "次のフォルダにPDFファイルを書き込めませんでした。\r\n" +
             full + "\r\nディスクの空きが足りません。",
         MessageBoxFlags::IconError},
        {"a PDF file found cut short, without a reason from the system",
         {pdfCut},
         "図を印刷できませんでした。何も印刷されていません。\r\n"
         "次のフォルダにPDFファイルを書き込めませんでした。\r\n" +
             full,
         MessageBoxFlags::IconError},
        {"a PDF file whose folder went away",
         {noFolder},
         "図を印刷できませんでした。何も印刷されていません。\r\n"
         "次のフォルダにPDFファイルを書き込めませんでした。\r\n" +
             folder.Path() + "/gone/\r\nフォルダがありません。",
         MessageBoxFlags::IconError},
        {"the printer refused the middle figure",
         {ToPrinter(), officeFailed, ToPrinter()},
         "3図のうち1図（51～100手）を印刷できませんでした。\r\n"
         "プリンタ「Office」が印刷を受け付けませんでした。\r\n\r\nほかの2図は印刷しました。",
         MessageBoxFlags::IconWarning},
        {"a printer without a name refused two runs of figures",
         {unnamedFailed, unnamedFailed, ToPrinter(), unnamedFailed},
         "4図のうち3図（1～100手、151～200手）を印刷できませんでした。\r\n"
         "プリンタが印刷を受け付けませんでした。\r\n\r\nほかの1図は印刷しました。",
         MessageBoxFlags::IconWarning},
        {"a PDF file, then one that failed, then no folder at all",
         {ToPdf(full + "棋譜印刷.pdf"), pdfFailed, noPrinter, noPrinter},
         "4図のうち3図（51～200手）を印刷できませんでした。\r\n"
         "次のフォルダにPDFファイルを書き込めませんでした。\r\n" +
             full +
             "\r\nディスクの空きが足りません。\r\n"
             "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。\r\n" +
             full +
             "\r\n\r\n"
             "プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" +
             full + "\r\n棋譜印刷.pdf（1ファイル）",
         MessageBoxFlags::IconWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Add gathers figures for one print, so each case needs a report of its own.
        PrintReport report;
        int first = 1;
        for (const PageOutput& figure : c.figures) {
            // Both ends of the range are included: the second figure of a case covers moves 51 to
            // 100, and figures 2 to 4 together appear as 51～200手 in the text.
            report.Add(first, first + 49, figure);
            first += 50;
        }
        EXPECT_SJIS_EQ(c.text, report.Text());
        if (!c.text.empty()) {
            EXPECT_EQ(static_cast<unsigned>(MessageBoxFlags::Ok) | c.icon, report.Flags());
        }
    }
}

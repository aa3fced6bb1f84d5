#pragma once

#include <string>

class BoardScene;

// What became of one printed page: where it went, or why it went nowhere.
struct PageOutput {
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

    bool printed = false;
    // The PDF file the page went to for want of a printer; empty when it went to a printer.
    std::string pdfWritten;
    Failure failure = kNone;
    std::string where;
    // With kPdfNotWritten: the system's error number (errno) of the write that failed; 0 when
    // none was reported (the file was found cut short after the job). With kNoPrinter: that of
    // the check of the folder (EROFS on a disk mounted read-only).
    int error = 0;
};

// Prints one page of a board scene on the application's printer (the default printer, or the
// PDF file of the program folder without one) as document "棋譜印刷". Lives for one call. It
// shows no message: telling the person what became of the page (`output`) is the caller's, once
// the box that stands while printing has gone and, for a print of several figures, once for all
// of them.
class RecordPrinter {
public:
    static constexpr char kDocumentName[] = "棋譜印刷";

    BoardScene* scene = nullptr;
    // After `Print`.
    PageOutput output;

    explicit RecordPrinter(BoardScene* boardScene) : scene(boardScene) {}

    // True when the page went out; otherwise nothing is printed, no PDF file is left behind
    // and `output` says why.
    bool Print();

    // The page is composed in a bitmap and copied once (mask or copy stones, bitmap stones on).
    bool ComposesInBitmap() const;
};

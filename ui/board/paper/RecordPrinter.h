#pragma once

#include <string>

#include "foundation/system/Printer.h"

class BoardScene;

// What became of one printed page: where it went, or why it went nowhere.
struct PageOutput : PrintFailure {
    bool printed = false;
    // The PDF file the page went to for want of a printer; empty when it went to a printer.
    std::string pdfWritten;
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

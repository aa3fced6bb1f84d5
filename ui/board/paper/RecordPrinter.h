#pragma once

#include <string>

class BoardScene;

// Prints one page of a board scene on the application's printer (the default printer, or the
// PDF file of the program folder without one) as document "棋譜印刷". Lives for one call.
class RecordPrinter {
public:
    static constexpr char kDocumentName[] = "棋譜印刷";

    BoardScene* scene = nullptr;
    // After `Print`: the PDF file the page went to for want of a printer; empty when it went
    // to a printer. Telling the person is the caller's, once the box that stands while printing
    // has gone (`Printer::ReportPdf`).
    std::string pdfWritten;

    explicit RecordPrinter(BoardScene* boardScene) : scene(boardScene) {}

    // True when the page went out. Without a printer and without a writable PDF folder, or
    // when the job fails, it says "プリンタ情報を作成できませんでした" and prints nothing.
    bool Print();

    // The page is composed in a bitmap and copied once (mask or copy stones, bitmap stones on).
    bool ComposesInBitmap() const;
};

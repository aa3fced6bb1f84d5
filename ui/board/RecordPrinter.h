#pragma once

class BoardScene;

// Prints one page of a board scene on the application's printer (the default printer, or the
// PDF file of the program folder without one) as document "棋譜印刷". Lives for one call.
class RecordPrinter {
public:
    static constexpr char kDocumentName[] = "棋譜印刷";

    BoardScene* scene = nullptr;

    explicit RecordPrinter(BoardScene* boardScene) : scene(boardScene) {}

    // True when the page went out; a page written to a PDF file for want of a printer is
    // followed by a message naming the file. Without a printer and without a writable PDF
    // folder, or when the job fails, it says "プリンタ情報を作成できませんでした" and prints
    // nothing.
    bool Print();

    // The page is composed in a bitmap and copied once (mask or copy stones, bitmap stones on).
    bool ComposesInBitmap() const;
};

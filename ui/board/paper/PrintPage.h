#pragma once

#include "ui/board/paper/RecordPrinter.h"
#include "ui/board/render/BoardScene.h"
#include "ui/canvas/CanvasWnd.h"

// The preview of a printed page in the print-preview dialog: the page in the proportions of the
// printer's page on a grey panel, laid out as `RecordPrinter` prints it. The dialog points the
// scene at the stone bitmaps, its position and its game information, fills it, and calls
// `Render` after every change of its print options.
class PrintPage : public CanvasWnd {
public:
    BoardScene scene;

    PrintPage();

    // Redraws the preview (the scene's printing flag is cleared), in the proportions of the
    // printer's page. Without a printer, and with no PDF file to be written either, it shows
    // the page of the PDF file printing makes without a printer, and says nothing: the print
    // tells why nothing was printed, once.
    void Render();
    // Where the preview shows a printer page of `paperSize` pixels at the full scale: in the
    // page's proportions at the canvas's top-left, moved in by 2 pixels at the left and top and
    // by 3 at the right and bottom.
    Rect PreviewPage(const Point& paperSize) const;
    // Prints the page on the application's printer: where it went, or why it went nowhere.
    // Shows no message.
    PageOutput PrintNow();

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
};

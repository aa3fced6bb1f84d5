#pragma once

#include <string>
#include <vector>

#include "foundation/values/Color.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/controls/ChildRoom.h"
#include "ui/draw/CellStyle.h"
#include "ui/draw/LinePrinter.h"

// A panel of text lines written top to bottom; lines that no longer fit are not written (no
// scrolling). When the window changes size, the panel is made again at the new size and the
// lines are written into it again as they were written, in their fonts and places, so the text
// keeps its size and every stroke.
class TextLogWnd : public CanvasWnd {
public:
    int margin = 10;
    Color background;
    int lineHeight = 20;
    LinePrinter printer;
    OffscreenBitmap panel;

    TextLogWnd();

    // Makes the panel at the client size again and clears it.
    void Relayout();
    // Clears the panel; the next line goes to the top.
    void Draw();
    void AddLine(const std::string& text);
    void AddLineIfNotBlank(const std::string& text);
    // Whether the text fits one line of the panel as it is laid out (true before the layout).
    bool Fits(const std::string& text);
    void Redraw();
    // How many lines were written since the panel was last cleared, and how many of them show
    // in it now.
    int LinesWritten() const { return static_cast<int>(written_.size()); }
    int LinesShown() const;
    // The least window size that shows every line written since the panel was last cleared,
    // whole: as wide as the widest, as high as down to the last.
    PixelSize LeastSize();
    // Keeps the dialog's client area at least `least` and large enough for the panel, laid out
    // in proportion with it, to show every line; checked again at every redraw.
    void KeepLinesInWindow(SkinDialog& dialog, PixelSize least);

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;

private:
    // One line as it was written: its text, the printer's style, line height and place.
    struct WrittenLine {
        std::string text;
        CellStyle style;
        int lineHeight = 0;
        int y = 0;
    };

    void CreatePanel();
    void Clear();
    void WriteAgain();

    std::vector<WrittenLine> written_;
    ChildRoom room_;
};

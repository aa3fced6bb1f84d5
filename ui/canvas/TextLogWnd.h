#pragma once

#include <string>

#include "foundation/values/Color.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/draw/LinePrinter.h"

// A panel of text lines written top to bottom; lines that no longer fit are not written (no
// scrolling). The panel is made once at the client size and stretched when the window changes.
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

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;

private:
    void CreatePanel();
};

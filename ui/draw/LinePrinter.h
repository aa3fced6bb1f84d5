#pragma once

#include <string>

#include "foundation/containers/Rect.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"

class OffscreenBitmap;

// Writes lines of text down a box, from a cursor relative to the box's top-left corner.
class LinePrinter {
public:
    CellPainter area;  // the owner sets its painter and rectangle
    int lineHeight = 20;
    CellStyle style;  // its font is the current font
    int x = 0;
    int y = 0;

    LinePrinter();

    // Every style part on, background RGB(230, 230, 200), line height 20.
    void SetDefaults();
    void Home();
    void NewLine();
    bool HasRoom() const;
    // The rest of the current line, from the cursor to the box's right edge.
    CellPainter CurrentLine();
    void WriteLine(const std::string& text);
    void WriteWrapped(const std::string& text);
    // Writes what fits of the text at the cursor and moves the cursor past it; returns where
    // the text went (device coordinates), all 0 when nothing was written.
    Rect LineRect(const std::string& text);
    // Copies the picture at the cursor; the cursor stays.
    void DrawBitmap(const OffscreenBitmap& bitmap);
};

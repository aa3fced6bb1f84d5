#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/Rect.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"

class OffscreenBitmap;

// Writes lines of text down a box, from a cursor relative to the box's top-left corner.
class LinePrinter {
public:
    // The rows of a text wrapped as `WriteWrapped` cuts it.
    struct WrappedRows {
        // The first rows; an empty text for a row too narrow for one character.
        std::vector<std::string> rows;
        // Whether characters are left after them.
        bool cut = false;
        // The rows those characters take, when they were counted.
        int more = 0;
    };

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
    // Takes time in proportion to the rows written, however long the text.
    void WriteWrapped(const std::string& text);
    // The rows the text takes wrapped from the cursor's line down, in the current font, as
    // `WriteWrapped` writes them: each as many characters as fit the line, at least one. The
    // first `most` rows are cut out; with `countRest`, the rows of the characters after them are
    // counted from the characters' widths (`TextFitter::FitCounted`), in time in proportion to
    // their length, and none of them is cut out.
    WrappedRows CutWrapped(std::string_view text, int most, bool countRest);
    // Writes the rows one a line from the cursor down, as far as there is room; an empty one
    // leaves its line free.
    void WriteRows(const std::vector<std::string>& rows);
    // How many lines there is room for from the cursor down (any number when the lines have
    // no height).
    int RowsWithRoom() const;
    // Writes what fits of the text at the cursor and moves the cursor past it; returns where
    // the text went (device coordinates), all 0 when nothing was written.
    Rect LineRect(const std::string& text);
    // Copies the picture at the cursor; the cursor stays.
    void DrawBitmap(const OffscreenBitmap& bitmap);
};

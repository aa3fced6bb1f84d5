#pragma once

#include <string>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/FontStyle.h"

class OffscreenBitmap;

// What the markup layout writes through: text and pictures placed line by line down an area,
// with a pen position (pixels from the area's top-left) and a current font. MarkupLinePrinter
// is the real one; tests give a recording one.
class MarkupPrinter {
public:
    virtual ~MarkupPrinter() = default;

    // Takes the area with the printer's defaults and the line height; the pen goes home.
    virtual void Start(const CellPainter& area, int lineHeight) = 0;
    // Changes the area; the pen stays.
    virtual void SetArea(const CellPainter& area) = 0;
    virtual FontStyle& Font() = 0;
    virtual int& PenX() = 0;
    virtual int& PenY() = 0;
    // When the current line fits and the text is not empty: draws it at the pen, cut at the
    // area's right edge, advances the pen and returns the drawn rectangle (device coordinates);
    // otherwise draws nothing and returns the all-zero rectangle.
    virtual Rect LineRect(const std::string& text) = 0;
    // Pen x to 0, pen y down one line (also outside the area).
    virtual void NewLine() = 0;
    // The current line lies inside the area: text and pictures are drawn on it.
    virtual bool LineFits() const = 0;
    // When the current line fits: the picture at its own size (not cut to the line) with its
    // top-left at the pen; the pen stays.
    virtual void DrawPicture(const OffscreenBitmap& picture) = 0;
    // When the current line fits: an empty frame of a picture's size in its place, for a
    // picture the drawing has no pixels left for; the pen stays.
    virtual void DrawPictureFrame(const Point& size) = 0;
};

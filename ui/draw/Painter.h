#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "platform/draw/DeviceContext.h"
#include "ui/draw/BrushSelector.h"
#include "ui/draw/BrushStyle.h"
#include "ui/draw/FontSelector.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/PenSelector.h"
#include "ui/draw/PenStyle.h"

class CellPainter;

// Draws on one device context with reusable font, pen and brush holders. Every operation does
// nothing while no device context is bound. Rectangles handed to fills and ellipses follow the
// system's rule: their right column and bottom row are not painted.
class Painter {
public:
    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Binds the device context to the painter and each of its holders.
    void SetDC(DeviceContext* dc);
    DeviceContext* GetDC() const { return dc_; }
    bool IsReady() const { return dc_ != nullptr; }

    FontSelector& Fonts() { return font_; }
    PenSelector& Pens() { return pen_; }
    BrushSelector& Brushes() { return brush_; }

    void Line(int x1, int y1, int x2, int y2);
    void LineWith(int x1, int y1, int x2, int y2, int width, Color color);
    void Segment(const Rect& r);
    void StyledSegment(const Rect& r, const PenStyle& style);
    void KindSegment(const Rect& r, int kind, double width, Color color);
    void Frame(const Rect& r, int width, Color color);
    void FillRect(const Rect& r, Color color);
    void Circle(const Rect& r, int width, Color color);
    void Disc(const Rect& r, int width, Color color);
    void HatchedEllipse(const Rect& r, Color color, int hatch);
    void HatchRect(const Rect& r, const BrushStyle& brush);

    void TextOut(int x, int y, const std::string& text);
    void TextOutAt(const Point& p, const std::string& text);
    // Width of the text in the font (its own temporary font, not the selected one).
    int TextWidth(const std::string& text, const FontStyle& font);
    // With the selected font: how many characters from the start fit in the width (a
    // double-byte character counts once); 0 when not even the first one fits.
    int CharsThatFit(const std::string& text, int width) const;
    bool TextFits(const std::string& text, int width) const;
    // Byte offset after each character of a Shift-JIS text (a lead byte takes its trail byte).
    static std::vector<int> CharacterEnds(std::string_view text);
    // The length in bytes of the longest start of the text that a width could ever show: every
    // character is at least a pixel wide, so no more than width + 1 characters need measuring
    // to tell what fits. Keeps a long text (a damaged name, a page of one line) from costing a
    // measurement of all of it per line drawn.
    static size_t MeasurableLength(const std::string& text, int width);

    // Copies the source pixels whose mask pixel is black, one by one.
    void CopyMaskedPixels(int x, int y, int width, int height, const DeviceContext& mask,
                          const DeviceContext& source, int sx, int sy);
    // A cell painter over the device context's clip box.
    CellPainter ClipPainter();

private:
    void HatchLattice(const Rect& r, const BrushStyle& brush);
    void HatchPixelDiagonals(const Rect& r, const BrushStyle& brush);

    DeviceContext* dc_ = nullptr;
    FontSelector font_;
    PenSelector pen_;
    BrushSelector brush_;
};

// The rectangle form the device context takes: right and bottom as given.
PixelRect ToPixelRect(const Rect& r);

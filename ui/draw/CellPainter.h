#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "ui/draw/CellStyle.h"

class DeviceContext;
class Painter;

// A rectangle on a painter with an optional style. Fills, frames, hatches and tints its
// rectangle and derives painters for parts of it, so that drawing code describes its layout as
// nested boxes. A value: copied freely, owns nothing.
class CellPainter {
public:
    Painter* painter = nullptr;
    CellStyle* style = nullptr;  // may be none
    Rect rect;

    CellPainter();
    CellPainter(Painter* painter, const Rect& rect);
    CellPainter(Painter* painter, CellStyle* style, const Rect& rect);

    bool IsReady() const;

    // Drawing on the rectangle.
    void FillBackground();
    void Fill(Color color);
    // Blends every pixel toward the colour: factor 1 gives the colour, 0 keeps the pixel.
    void Tint(Color color, double factor);
    void DiagonalLines(Color color, int spacing);
    void DiagonalDots(Color color, int period);
    void StyledLine(const PenStyle& pen);
    void Line(int width, Color color);
    void VLine(int x);  // device x, with the style's pen
    void HLine(int y);
    void Frame(int width, Color color);
    void DrawEdges(int width, Color left, Color top, Color right, Color bottom);
    void DrawBorders(const BorderSet& borders);
    void Circle(Color color);
    void Disc(Color color);
    void HatchedDisc(Color color);
    void Draw3DFrame(Color color, int width, bool pressed);
    void BlitFrom(const DeviceContext& source, int width, int height, uint32_t rop);
    void CopyMasked(const DeviceContext& mask, const DeviceContext& source, int sx, int sy,
                    int width, int height);
    CellPainter WithStyle(CellStyle* other) const;

    // Text in the rectangle (laid out by TextDrawer).
    void DrawText(const std::string& text);
    void DrawTextStyle(const std::string& text, const CellStyle& cellStyle);
    void DrawTextWith(const std::string& text, const FontStyle& font,
                      const TextPlacement& placement);
    // The "System" face sized to the rectangle, centred and narrowed to fit.
    void DrawLabel(const std::string& text, Color color);
    // Fill when visible, frame when the pen is visible, then the text.
    void FromStyle(const std::string& text, const CellStyle& cellStyle);
    void Button3D(const std::string& text, bool pressed, const CellStyle& cellStyle);
    // Writes at the top-left corner as much of the text as fits; returns the characters written.
    int WriteClipped(const std::string& text, bool selectFont);
    // As WriteClipped; returns the rectangle used.
    Rect WriteMeasured(const std::string& text, bool selectFont);

    // Painters for parts of the rectangle ("clipped" ones are intersected with it).
    CellPainter SubRect(const Rect& relative) const;
    CellPainter SubRectStyled(const Rect& relative, CellStyle* other) const;
    CellPainter SubRectAt(int x1, int y1, int x2, int y2) const;
    CellPainter ColumnSpan(int x1, int x2, bool clip) const;
    CellPainter RowSpan(int y1, int y2, bool clip) const;
    CellPainter GridCell(int rows, int columns, int row, int column) const;
    CellPainter FixedCell(int cellHeight, int cellWidth, int row, int column) const;
    CellPainter LeftEdge() const;
    CellPainter TopEdge() const;
    CellPainter RightEdge() const;
    CellPainter BottomEdge() const;
    CellPainter InsetMargins(const Rect& margins) const;
    CellPainter InsetMargins(int left, int top, int right, int bottom) const;
    CellPainter Inset(int dx, int dy) const;
    CellPainter CenterSize(int width, int height) const;
    // Kept at the top-left, the largest part of width / height = ratio.
    CellPainter AspectFit(double ratio) const;
    CellPainter ScaleCorner(double sx, double sy) const;

private:
    CellPainter WithRect(const Rect& r) const;
    CellPainter Clipped(const Rect& r) const;
    // Hatches the rectangle with a brush of the BrushStyle kind.
    void Hatch(Color color, int kind, int hatch);
};

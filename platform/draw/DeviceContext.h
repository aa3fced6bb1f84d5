#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/draw/GdiObjects.h"

// Raster operations of `DeviceContext::BitBlt` and `StretchBlt`.
namespace Rop {
constexpr uint32_t SrcCopy = 0x00CC0020;     // source
constexpr uint32_t SrcPaint = 0x00EE0086;    // source OR destination
constexpr uint32_t SrcAnd = 0x008800C6;      // source AND destination
constexpr uint32_t SrcInvert = 0x00660046;   // source XOR destination
constexpr uint32_t NotSrcCopy = 0x00330008;  // NOT source
constexpr uint32_t DstInvert = 0x00550009;   // NOT destination
constexpr uint32_t Blackness = 0x00000042;
constexpr uint32_t Whiteness = 0x00FF0062;
}  // namespace Rop

namespace BkMode {
constexpr int Transparent = 1;
constexpr int Opaque = 2;
}  // namespace BkMode

struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

// A device context: draws on an offscreen bitmap, on a window while it paints, or on a printer
// page, with the system's pixel rules:
// - fills, rectangles and ellipses cover left..right-1 and top..bottom-1 (right and bottom
//   edges are not painted);
// - LineTo draws from the current position up to, but not including, the end point;
// - text is placed by its top-left corner, in the text colour, on the background colour when
//   the background mode is opaque.
// A new context holds a black 1-pixel solid pen, a white solid brush, the "System" font, black
// text on a white background in opaque mode, and the current position (0, 0).
// Every text is Shift-JIS.
class DeviceContext {
public:
    // A memory context with no bitmap: it measures text; drawing goes nowhere until a bitmap is
    // selected. It is "compatible" with every other context (all pictures are 32-bit).
    DeviceContext();
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // Binds a bitmap: drawing goes into it. The context keeps a pointer, so the bitmap must
    // outlive its selection. Returns the bitmap selected before (none at first).
    GdiBitmap* SelectBitmap(GdiBitmap* bitmap);
    GdiBitmap* SelectedBitmap() const;

    // Selecting returns what was selected before (null for the context's initial object).
    // The context draws with a copy of the object, so the object may change or die afterwards.
    const GdiPen* SelectPen(const GdiPen* pen);
    const GdiBrush* SelectBrush(const GdiBrush* brush);
    const GdiFont* SelectFont(const GdiFont* font);
    void SelectNullPen();
    void SelectNullBrush();

    Rgb SetTextColor(Rgb color);  // each returns the previous value
    Rgb SetBkColor(Rgb color);
    int SetBkMode(int mode);
    // Text drawn afterwards gets a one-pixel edge of this colour round its letters
    // (`TextEdge`); kInvalidColor, as at first, draws none.
    Rgb SetTextEdgeColor(Rgb color);
    Rgb TextColor() const;
    Rgb BkColor() const;
    int GetBkMode() const;

    // The area that can be drawn: the bitmap, page or window client area, clipped by the clip
    // region when one is set.
    PixelRect GetClipBox() const;
    // Limits drawing to a region (device coordinates); an empty region argument removes it.
    void SetClipRegion(const GdiRegion* region);
    // Moves the device origin: drawing at (0, 0) lands at (x, y).
    void SetViewportOrigin(int x, int y);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    PixelPoint CurrentPosition() const;
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Outline of the ellipse in the box, counter-clockwise from the ray to (x1, y1) to the
    // ray to (x2, y2); the whole ellipse when the two points are equal.
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<PixelPoint>& points);
    void Polyline(const std::vector<PixelPoint>& points);
    void FillRect(const PixelRect& r, const GdiBrush& brush);
    void FillSolidRect(const PixelRect& r, Rgb color);
    void FrameRect(const PixelRect& r, const GdiBrush& brush);
    void InvertRect(const PixelRect& r);
    void FillRegion(const GdiRegion& region, const GdiBrush& brush);

    Rgb GetPixel(int x, int y) const;  // kInvalidColor outside the picture or without one
    void SetPixel(int x, int y, Rgb color);

    void TextOut(int x, int y, const std::string& sjis);
    PixelSize GetTextExtent(const std::string& sjis) const;
    TextMetrics GetTextMetrics() const;

    bool BitBlt(int x, int y, int width, int height, const DeviceContext& source, int sx, int sy,
                uint32_t rop);
    // Stretches or shrinks the source rectangle onto the target one (nearest pixel, so that
    // shrinking drops pixels instead of blending them).
    bool StretchBlt(int x, int y, int width, int height, const DeviceContext& source, int sx,
                    int sy, int sourceWidth, int sourceHeight, uint32_t rop);

    // True for a printer page; drawing works the same.
    bool IsPrinting() const;

    // Layer-internal: a context that draws with an existing painter of the layer (a window
    // being painted, a printer page). `painter` is the layer's painter object.
    static std::unique_ptr<DeviceContext> ForNativePainter(void* painter, PixelSize area,
                                                           bool printing);

private:
    friend class GdiBitmap;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

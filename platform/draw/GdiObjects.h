#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"

class DeviceContext;

// Drawing objects: pens, brushes, fonts, bitmaps and regions. Each is a plain object that owns
// its data; a device context copies what it needs when one is selected into it, so an object
// may be destroyed while selected (the context keeps drawing with the copy).

// Pen kinds, with the values the drawing styles store.
namespace PenKind {
constexpr int Solid = 0;
constexpr int Dash = 1;        // 18 on, 6 off
constexpr int Dot = 2;         // 3 on, 3 off
constexpr int DashDot = 3;     // 9, 6, 3, 6
constexpr int DashDotDot = 4;  // 9, 3, 3, 3, 3, 3
constexpr int Null = 5;
constexpr int InsideFrame = 6;
}  // namespace PenKind

// Flags of a geometric pen (`GdiPen::CreateGeometric`).
namespace PenFlags {
constexpr uint32_t UserStyle = 0x7;
constexpr uint32_t EndCapRound = 0x0;
constexpr uint32_t EndCapSquare = 0x100;
constexpr uint32_t EndCapFlat = 0x200;
constexpr uint32_t Geometric = 0x10000;
}  // namespace PenFlags

class GdiPen {
public:
    GdiPen() = default;
    // A pen of a kind above, `width` pixels wide (0 counts as 1).
    bool Create(int kind, int width, Rgb color);
    // A wide pen with flat, square or round ends and, with the user-style flag, its own dash
    // pattern (pixels on and off, alternating). Fails, leaving no pen, when the user style is
    // asked with no dash lengths.
    bool CreateGeometric(uint32_t flags, int width, Rgb color, const std::vector<uint32_t>& dashes);
    void Delete() { created_ = false; }
    bool IsCreated() const { return created_; }

    int Kind() const { return kind_; }
    int Width() const { return width_; }
    Rgb Color() const { return color_; }
    uint32_t Flags() const { return flags_; }
    // The dash pattern in pixels; empty for a solid or null pen.
    const std::vector<uint32_t>& Dashes() const { return dashes_; }

private:
    bool created_ = false;
    int kind_ = PenKind::Solid;
    int width_ = 1;
    Rgb color_ = 0;
    uint32_t flags_ = 0;
    std::vector<uint32_t> dashes_;
};

// Hatch styles of a hatched brush: 8 x 8 pixel patterns fixed to the device origin.
namespace Hatch {
constexpr int Horizontal = 0;
constexpr int Vertical = 1;
constexpr int FDiagonal = 2;  // "\"
constexpr int BDiagonal = 3;  // "/"
constexpr int Cross = 4;
constexpr int DiagCross = 5;
}  // namespace Hatch

class GdiBitmap;

class GdiBrush {
public:
    enum class Kind { Solid, Hatched, Pattern, Hollow };

    GdiBrush() = default;
    GdiBrush(const GdiBrush&);
    GdiBrush& operator=(const GdiBrush&);
    ~GdiBrush();

    bool CreateSolid(Rgb color);
    // Hatch lines in `color`; the gaps take the device context's background colour in opaque
    // background mode and stay untouched in transparent mode.
    bool CreateHatch(int hatch, Rgb color);
    // The bitmap tiled from the device origin (the bitmap is copied).
    bool CreatePattern(const GdiBitmap& bitmap);
    // A brush that paints nothing.
    bool CreateHollow();
    void Delete();
    bool IsCreated() const { return created_; }

    Kind GetKind() const { return kind_; }
    int HatchStyle() const { return hatch_; }
    Rgb Color() const { return color_; }
    const GdiBitmap* PatternBitmap() const { return pattern_.get(); }

private:
    bool created_ = false;
    Kind kind_ = Kind::Solid;
    int hatch_ = 0;
    Rgb color_ = 0;
    std::unique_ptr<GdiBitmap> pattern_;
};

namespace FontWeight {
constexpr int DontCare = 0;
constexpr int Normal = 400;
constexpr int Bold = 700;
}  // namespace FontWeight

// A font by face name (Shift-JIS), cell height and average character width in pixels.
// The faces "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝" (and their P forms), "System" and the
// empty name map to the installed Japanese fonts of the same kind. A width of 0 keeps the face's
// natural proportions; another width narrows or widens the glyphs so that the average
// character width (the width of "x") becomes that width.
class GdiFont {
public:
    GdiFont() = default;
    bool Create(int height, int width, int weight, bool italic, bool underline,
                const std::string& sjisFace);
    void Delete() { created_ = false; }
    bool IsCreated() const { return created_; }

    int Height() const { return height_; }
    int Width() const { return width_; }
    int Weight() const { return weight_; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }
    const std::string& Face() const { return face_; }

    // The installed family that a face name maps to (UTF-8), for tests and diagnostics.
    static std::string MappedFamily(const std::string& sjisFace);

private:
    bool created_ = false;
    int height_ = 16;
    int width_ = 0;
    int weight_ = 0;
    bool italic_ = false;
    bool underline_ = false;
    std::string face_;
};

// A picture of 32-bit pixels (no transparency). Copies are deep.
class GdiBitmap {
public:
    GdiBitmap();
    GdiBitmap(const GdiBitmap&);
    GdiBitmap& operator=(const GdiBitmap&);
    ~GdiBitmap();

    // A picture of the size, filled black; false for a size below 1 (no picture then).
    bool Create(int width, int height);
    // A picture from rows of colours (0x00BBGGRR), top row first, `width` per row.
    bool CreateFromPixels(int width, int height, const std::vector<Rgb>& pixels);
    // A picture from a device-independent bitmap as a .bmp file stores it: the 40-byte
    // information header, then the palette, and the pixel rows (bottom-up unless the height is
    // negative). 1, 4, 8, 24 and 32 bits per pixel, uncompressed. False for anything else or
    // for too few bytes.
    bool CreateFromDib(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize);
    void Delete();
    bool IsCreated() const;

    PixelSize Size() const;
    Rgb GetPixel(int x, int y) const;  // kInvalidColor outside
    void SetPixel(int x, int y, Rgb color);
    // Every pixel, top row first.
    std::vector<Rgb> Pixels() const;
    // The same into `pixels`, reusing its memory: reading picture after picture of one size
    // into the same vector asks for no new memory.
    void ReadPixels(std::vector<Rgb>& pixels) const;
    // Writes the picture as a PNG file (native path in Shift-JIS).
    bool SavePng(const std::string& sjisPath) const;
    bool LoadImageFile(const std::string& sjisPath);

    // The layer's own picture object (used by the platform's implementation only).
    void* NativeImage() const;

private:
    friend class DeviceContext;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A region: a set of pixels, held as rectangles (right and bottom exclusive).
class GdiRegion {
public:
    GdiRegion() = default;

    void SetEmpty() { rects_.clear(); }
    void SetRect(const PixelRect& r);
    void SetEllipse(const PixelRect& r);
    // Builds the region from rectangles; empty rectangles are ignored.
    void SetRects(const std::vector<PixelRect>& rects);
    enum class Combine { And, Or, Xor, Diff, Copy };
    // This region becomes `a` combined with `b`.
    void CombineFrom(const GdiRegion& a, const GdiRegion& b, Combine mode);
    void Offset(int dx, int dy);

    bool IsEmpty() const;
    bool Contains(int x, int y) const;
    PixelRect Bounds() const;
    // The region as disjoint rectangles, in rows from the top, each row left to right.
    const std::vector<PixelRect>& Rects() const { return rects_; }
    bool operator==(const GdiRegion& other) const;

private:
    void Normalise(std::vector<PixelRect> rects);

    std::vector<PixelRect> rects_;
};

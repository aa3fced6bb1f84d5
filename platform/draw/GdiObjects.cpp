/*
 * Holds the state of pens, brushes, fonts and regions as plain values, and does no drawing itself.
 * The pen, brush and font setters record their parameters and a created flag; a refused request
 * leaves that flag false. Font faces are stored as given, and a separate static lookup turns a
 * Shift-JIS face into a font family. Regions are lists of rectangles with exclusive right and
 * bottom edges; shape building, combining and comparing go through a temporary QRegion, whose
 * result is written back as rectangles.
 */
#include "platform/draw/GdiObjects.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegion>

#include "platform/Platform.h"
#include "platform/text/TextCodec.h"

// ---- pens -------------------------------------------------------------------------------------

bool GdiPen::Create(int kind, int width, Rgb color)
{
    // An unknown kind falls back to a solid pen, so creation does not fail here.
    if (kind < PenKind::Solid || kind > PenKind::InsideFrame) {
        kind = PenKind::Solid;
    }
    created_ = true;
    kind_ = kind;
    width_ = width < 1 ? 1 : width;
    color_ = color;
    flags_ = 0;
    switch (kind) {
        case PenKind::Dash:
            dashes_ = {18, 6};
            break;
        case PenKind::Dot:
            dashes_ = {3, 3};
            break;
        case PenKind::DashDot:
            dashes_ = {9, 6, 3, 6};
            break;
        case PenKind::DashDotDot:
            dashes_ = {9, 3, 3, 3, 3, 3};
            break;
        // The remaining kinds clear the list, so a pen created again does not keep its former
        // dashes.
        default:
            dashes_.clear();
            break;
    }
    return true;
}

bool GdiPen::CreateGeometric(uint32_t flags, int width, Rgb color,
                             const std::vector<uint32_t>& dashes)
{
    // The low four bits of the flags select the style. A dash list counts only with the user
    // style, which is refused without one; with other styles the list is ignored.
    bool userStyle = (flags & 0xF) == PenFlags::UserStyle;
    if (userStyle && dashes.empty()) {
        created_ = false;
        return false;
    }
    created_ = true;
    kind_ = userStyle ? PenKind::Solid : static_cast<int>(flags & 0xF);
    if (kind_ > PenKind::InsideFrame) {
        kind_ = PenKind::Solid;
    }
    width_ = width < 1 ? 1 : width;
    color_ = color;
    flags_ = flags;
    dashes_ = userStyle ? dashes : std::vector<uint32_t>{};
    return true;
}

// ---- brushes ----------------------------------------------------------------------------------

GdiBrush::GdiBrush(const GdiBrush& other)
{
    *this = other;
}

// Copies the pattern bitmap into a new object, since each brush is the sole owner of its pattern.
// The copy constructor relies on this too.
GdiBrush& GdiBrush::operator=(const GdiBrush& other)
{
    if (this != &other) {
        created_ = other.created_;
        kind_ = other.kind_;
        hatch_ = other.hatch_;
        color_ = other.color_;
        pattern_ = other.pattern_ ? std::make_unique<GdiBitmap>(*other.pattern_) : nullptr;
    }
    return *this;
}

// The owning pointer needs the complete GdiBitmap type wherever this destructor is defined.
GdiBrush::~GdiBrush() = default;

bool GdiBrush::CreateSolid(Rgb color)
{
    Delete();
    created_ = true;
    kind_ = Kind::Solid;
    color_ = color;
    return true;
}

bool GdiBrush::CreateHatch(int hatch, Rgb color)
{
    // Clearing comes before the range check, so a refused hatch leaves the brush uncreated instead
    // of keeping its former state.
    Delete();
    if (hatch < Hatch::Horizontal || hatch > Hatch::DiagCross) {
        return false;
    }
    created_ = true;
    kind_ = Kind::Hatched;
    hatch_ = hatch;
    color_ = color;
    return true;
}

bool GdiBrush::CreatePattern(const GdiBitmap& bitmap)
{
    Delete();
    if (!bitmap.IsCreated()) {
        return false;
    }
    created_ = true;
    kind_ = Kind::Pattern;
    pattern_ = std::make_unique<GdiBitmap>(bitmap);
    return true;
}

bool GdiBrush::CreateHollow()
{
    Delete();
    created_ = true;
    kind_ = Kind::Hollow;
    return true;
}

// Resets every field, so the Create methods call it first and then set just what their kind uses.
void GdiBrush::Delete()
{
    created_ = false;
    kind_ = Kind::Solid;
    hatch_ = 0;
    color_ = 0;
    pattern_.reset();
}

// ---- fonts ------------------------------------------------------------------------------------

bool GdiFont::Create(int height, int width, int weight, bool italic, bool underline,
                     const std::string& sjisFace)
{
    created_ = true;
    height_ = height;
    // Only the width loses its sign: a width of -8 is stored as 8, while a height of -12 stays
    // -12.
    width_ = width < 0 ? -width : width;
    weight_ = weight;
    italic_ = italic;
    underline_ = underline;
    face_ = sjisFace;
    return true;
}

namespace {

std::string WithoutBlanks(const std::string& utf8)
{
    static const std::string fullBlank = "\u3000";
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        if (utf8[i] == ' ') {
            ++i;
        } else if (utf8.compare(i, fullBlank.size(), fullBlank) == 0) {
            i += fullBlank.size();
        } else {
            out += utf8[i++];
        }
    }
    return out;
}

bool HasAny(const std::string& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        if (text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Tests run from the most specific to the most general. For example, "MS PGothic" loses its blank,
// "PGothic" marks it proportional, and the Gothic test gives "IPAPGothic"; "MS Gothic" gives
// "IPAGothic".
std::string GdiFont::MappedFamily(const std::string& sjisFace)
{
    std::string face = WithoutBlanks(TextCodec::ToUtf8(sjisFace));
    bool proportional = HasAny(face, {"Ｐ", "P明朝", "PMincho", "PGothic", "Pゴシック", "UI"});
    if (HasAny(face, {"明朝", "Mincho", "mincho"})) {
        return proportional ? "IPAPMincho" : "IPAMincho";
    }
    if (HasAny(face, {"ゴシック", "ｺﾞｼｯｸ", "Gothic", "gothic"})) {
        return proportional ? "IPAPGothic" : "IPAGothic";
    }
    if (face.empty() || face == "System" || face == "Terminal" || face == "FixedSys") {
        return "IPAGothic";
    }
    // Qt's font database needs the application object, so it must exist before the query. Faces
    // resolved above never get this far.
    Platform::EnsureApplication();
    if (QFontDatabase::hasFamily(QString::fromStdString(face))) {
        return face;
    }
    return "IPAPGothic";
}

// ---- regions ----------------------------------------------------------------------------------

namespace {

QRegion ToQRegion(const std::vector<PixelRect>& rects)
{
    QRegion region;
    for (const PixelRect& r : rects) {
        // QRect takes a size, not a far corner; adding forms a union, so overlaps are counted
        // once.
        region += QRect(r.left, r.top, r.Width(), r.Height());
    }
    return region;
}

std::vector<PixelRect> FromQRegion(const QRegion& region)
{
    std::vector<PixelRect> rects;
    for (const QRect& r : region) {
        // QRect::right() is the last column inside, so the exclusive edge is computed from the
        // width: left 10 and width 5 give 15, where right() would give 14.
        rects.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }
    return rects;
}

}  // namespace

// The round trip through QRegion leaves rectangles that do not overlap: {0, 0, 10, 10} and {5, 0,
// 15, 10} become {0, 0, 15, 10}.
void GdiRegion::Normalise(std::vector<PixelRect> rects)
{
    std::erase_if(rects, [](const PixelRect& r) { return r.IsEmpty(); });
    rects_ = FromQRegion(ToQRegion(rects));
}

void GdiRegion::SetRect(const PixelRect& r)
{
    Normalise({r});
}

void GdiRegion::SetEllipse(const PixelRect& r)
{
    if (r.IsEmpty()) {
        rects_.clear();
        return;
    }
    QRegion ellipse(QRect(r.left, r.top, r.Width(), r.Height()), QRegion::Ellipse);
    rects_ = FromQRegion(ellipse);
}

void GdiRegion::SetRects(const std::vector<PixelRect>& rects)
{
    Normalise(rects);
}

void GdiRegion::CombineFrom(const GdiRegion& a, const GdiRegion& b, Combine mode)
{
    // Both operands are converted before the result is stored, so either one may be this region
    // itself.
    QRegion qa = ToQRegion(a.rects_);
    QRegion qb = ToQRegion(b.rects_);
    QRegion result;
    switch (mode) {
        case Combine::And:
            result = qa & qb;
            break;
        case Combine::Or:
            result = qa | qb;
            break;
        case Combine::Xor:
            result = qa ^ qb;
            break;
        case Combine::Diff:
            result = qa - qb;
            break;
        // Copy ignores the second operand.
        case Combine::Copy:
            result = qa;
            break;
    }
    rects_ = FromQRegion(result);
}

void GdiRegion::Offset(int dx, int dy)
{
    // Moving all rectangles by the same amount cannot make them overlap, so no rebuild is needed.
    for (PixelRect& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

bool GdiRegion::IsEmpty() const
{
    return rects_.empty();
}

bool GdiRegion::Contains(int x, int y) const
{
    for (const PixelRect& r : rects_) {
        if (r.Contains({x, y})) {
            return true;
        }
    }
    return false;
}

PixelRect GdiRegion::Bounds() const
{
    if (rects_.empty()) {
        return {};
    }
    // Starts from a real rectangle, because a zero one would pull the origin into the result. {10,
    // 10, 20, 20} and {30, 5, 40, 15} give {10, 5, 40, 20}; an empty region gives a default
    // rectangle.
    PixelRect b = rects_.front();
    for (const PixelRect& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

// Compares the covered areas, so two regions split into different rectangles are still equal when
// they cover the same pixels.
bool GdiRegion::operator==(const GdiRegion& other) const
{
    return ToQRegion(rects_) == ToQRegion(other.rects_);
}

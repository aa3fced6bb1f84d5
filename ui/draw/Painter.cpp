/*
 * Turns shapes, hatches and text into calls on the bound device context. Shapes drawn with a
 * holder's pen or brush select it, draw, and release it only if the select succeeded. When a pen
 * holder refuses because its pen is already selected, the shape is drawn with that pen, and the
 * pen stays selected for the outer caller. Text output and fit measuring use the font that is
 * selected when they are called.
 */
#include "ui/draw/Painter.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "ui/draw/CellPainter.h"

PixelRect ToPixelRect(const Rect& r)
{
    return PixelRect{r.left, r.top, r.right, r.bottom};
}

// Release the holders first: a pen holder with a selected pen ignores the new context, while dc_
// changes regardless.
void Painter::SetDC(DeviceContext* dc)
{
    dc_ = dc;
    font_.SetDC(dc);
    pen_.SetDC(dc);
    brush_.SetDC(dc);
}

void Painter::Line(int x1, int y1, int x2, int y2)
{
    if (dc_ == nullptr) {
        return;
    }
    dc_->MoveTo(x1, y1);
    dc_->LineTo(x2, y2);
}

void Painter::LineWith(int x1, int y1, int x2, int y2, int width, Color color)
{
    // Without a device context the select returns false and Line returns early, so no check is
    // needed here.
    const bool selected = pen_.SelectSimple(width, color);
    Line(x1, y1, x2, y2);
    if (selected) {
        pen_.Release();
    }
}

void Painter::Segment(const Rect& r)
{
    Line(r.left, r.top, r.right, r.bottom);
}

void Painter::StyledSegment(const Rect& r, const PenStyle& style)
{
    const bool selected = pen_.Select(style);
    Segment(r);
    if (selected) {
        pen_.Release();
    }
}

void Painter::KindSegment(const Rect& r, int kind, double width, Color color)
{
    PenStyle style;
    // Needed for the visible flag: a freshly made style is invisible and would give a pen that
    // draws nothing.
    style.SetDefaults();
    style.kind = kind;
    style.subStyle = 0;
    style.width = width;
    style.color = color;
    StyledSegment(r, style);
}

void Painter::Frame(const Rect& r, int width, Color color)
{
    if (dc_ == nullptr) {
        return;
    }
    const bool selected = pen_.SelectSimple(width, color);
    // The lines run along r.right and r.bottom themselves. For a rectangle from 0 to 9 the frame
    // covers columns 0 to 9, while FillRect covers 0 to 8.
    dc_->MoveTo(r.left, r.top);
    dc_->LineTo(r.right, r.top);
    dc_->LineTo(r.right, r.bottom);
    dc_->LineTo(r.left, r.bottom);
    dc_->LineTo(r.left, r.top);
    if (selected) {
        pen_.Release();
    }
}

void Painter::FillRect(const Rect& r, Color color)
{
    if (dc_ == nullptr) {
        return;
    }
    // The brush is passed straight to the fill, so nothing is selected and nothing has to be put
    // back.
    GdiBrush brush;
    brush.CreateSolid(color.value);
    dc_->FillRect(ToPixelRect(r), brush);
}

void Painter::Circle(const Rect& r, int width, Color color)
{
    if (dc_ == nullptr) {
        return;
    }
    GdiPen pen;
    pen.Create(PenKind::Solid, width, color.value);
    const GdiPen* previous = dc_->SelectPen(&pen);
    // Start and end point are the same, which makes the arc a full ellipse; its inside is not
    // filled.
    dc_->Arc(r.left, r.top, r.right, r.bottom, r.left, r.top, r.left, r.top);
    // The local pen is destroyed on return, so it has to leave the device context before that.
    dc_->SelectPen(previous);
}

void Painter::Disc(const Rect& r, int width, Color color)
{
    if (dc_ == nullptr) {
        return;
    }
    const bool pen = pen_.SelectSimple(width, color);
    const bool brush = brush_.SelectColor(color);
    dc_->Ellipse(r.left, r.top, r.right, r.bottom);
    if (brush) {
        brush_.Release();
    }
    if (pen) {
        pen_.Release();
    }
}

void Painter::HatchedEllipse(const Rect& r, Color color, int hatch)
{
    if (dc_ == nullptr) {
        return;
    }
    BrushStyle style;
    style.SetDefaults();
    style.kind = BrushStyle::kHatch;
    style.hatch = hatch;
    style.color = color;
    const bool selected = brush_.Select(style);
    // Leaves the gaps between the hatch lines unpainted instead of filling them with the
    // background colour. The mode stays set after the call.
    dc_->SetBkMode(BkMode::Transparent);
    dc_->Ellipse(r.left, r.top, r.right, r.bottom);
    if (selected) {
        brush_.Release();
    }
}

void Painter::HatchRect(const Rect& r, const BrushStyle& brush)
{
    if (dc_ == nullptr) {
        return;
    }
    switch (brush.kind) {
        case BrushStyle::kLattice:
            HatchLattice(r, brush);
            break;
        case BrushStyle::kPixelDiagonals:
            HatchPixelDiagonals(r, brush);
            break;
        case BrushStyle::kHatch: {
            // Without the null pen, Rectangle would also draw a border in the current pen.
            const bool pen = pen_.SelectNull();
            const bool selected = brush_.Select(brush);
            dc_->SetBkMode(BkMode::Transparent);
            dc_->Rectangle(r.left, r.top, r.right, r.bottom);
            if (selected) {
                brush_.Release();
            }
            if (pen) {
                pen_.Release();
            }
            break;
        }
        // Other brush kinds draw nothing here.
        default:
            break;
    }
}

// Lines from (x, y + s) to (x + s, y) on a lattice of spacing s; they may run past the
// rectangle by up to s.
void Painter::HatchLattice(const Rect& r, const BrushStyle& brush)
{
    const int s = brush.hatch;
    if (s < 1) {
        return;  // a zero spacing would never advance
    }
    const bool selected = pen_.SelectSimple(1, brush.color);
    // With left 0, right 10 and s 4, x takes 0, 4 and 8, so the last column of diagonals reaches x
    // 12.
    for (int x = r.left; x < r.right; x += s) {
        for (int y = r.top; y < r.bottom; y += s) {
            Line(x, y + s, x + s, y);
        }
    }
    if (selected) {
        pen_.Release();
    }
}

// Single pixels on rising diagonals n pixels apart, from the bottom row up.
void Painter::HatchPixelDiagonals(const Rect& r, const BrushStyle& brush)
{
    const int n = brush.hatch;
    if (n < 1) {
        return;
    }
    const bool selected = pen_.SelectSimple(1, brush.color);
    // Each row starts one pixel further right than the row below it, which makes the diagonals
    // rise. With n 4 the rows start at left + 0, 1, 2, 3 and then 0 again.
    int phase = 0;
    for (int y = r.bottom; y > r.top; --y) {
        for (int x = r.left + phase; x < r.right; x += n) {
            // A line leaves out its end point, so with the one-pixel pen this sets just (x, y).
            Line(x, y, x + 1, y - 1);
        }
        if (++phase == n) {
            phase = 0;
        }
    }
    if (selected) {
        pen_.Release();
    }
}

void Painter::TextOut(int x, int y, const std::string& text)
{
    if (dc_ == nullptr) {
        return;
    }
    dc_->SetBkMode(BkMode::Transparent);
    dc_->TextOut(x, y, text);
}

void Painter::TextOutAt(const Point& p, const std::string& text)
{
    TextOut(p.x, p.y, text);
}

int Painter::TextWidth(const std::string& text, const FontStyle& font)
{
    if (dc_ == nullptr) {
        return 0;
    }
    // A separate holder can select its font even while font_ is in use; its Release then puts that
    // font back.
    FontSelector measure;
    measure.SetDC(dc_);
    const bool selected = measure.Select(font);
    const int width = dc_->GetTextExtent(text).cx;
    if (selected) {
        measure.Release();
    }
    return width;
}

// The result has one entry per character, so ends[k - 1] is the byte length of the first k
// characters. A single byte, a double-byte character and another single byte give 1, 3, 4. A lead
// byte at the very end has no trail byte and counts as one character.
std::vector<int> Painter::CharacterEnds(std::string_view text)
{
    std::vector<int> ends;
    ends.reserve(text.size());
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n;) {
        const bool pair = StrUtil::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < n;
        i += pair ? 2 : 1;
        ends.push_back(i);
    }
    return ends;
}

size_t Painter::MeasurableLength(const std::string& text, int width)
{
    const size_t n = text.size();
    size_t end = 0;
    // Takes up to width + 1 characters: for width 2 and "abcdef" it runs with chars 0, 1 and 2 and
    // returns 3. A negative width counts as 0, so one character is still taken.
    for (int chars = 0; end < n && chars <= std::max(width, 0); ++chars) {
        const bool pair = StrUtil::IsLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < n;
        end += pair ? 2 : 1;
    }
    return end;
}

int Painter::CharsThatFit(const std::string& fullText, int width) const
{
    if (dc_ == nullptr) {
        return 0;
    }
    const size_t measurable = MeasurableLength(fullText, width);
    const std::string shortened =
        measurable < fullText.size() ? fullText.substr(0, measurable) : std::string();
    // Both choices are named strings, so the reference binds to one of them and a short text is
    // not copied.
    const std::string& text = measurable < fullText.size() ? shortened : fullText;
    const std::vector<int> ends = CharacterEnds(text);
    const int n = static_cast<int>(ends.size());
    // A shortened text has width + 1 characters, too many to fit, so n is returned here only when
    // it counts the whole text.
    if (dc_->GetTextExtent(text).cx <= width) {
        return n;
    }
    // The largest k < n whose first k characters fit. A prefix is never narrower than a
    // shorter one, so a binary search finds the same k as trying n - 1, n - 2, ... and keeps
    // long texts (help pages, comments) from costing a measurement per character per line.
    int low = 0;   // fits (the empty prefix)
    int high = n;  // does not fit
    // Keeps low fitting and high not fitting until they are neighbours. With n 5 and three
    // characters that fit, mid is 2, 3 and 4, low ends at 3 and high at 4. As mid is at least 1,
    // ends[mid - 1] stays in range.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (dc_->GetTextExtent(text.substr(0, ends[mid - 1])).cx <= width) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return low;
}

bool Painter::TextFits(const std::string& text, int width) const
{
    // The length test comes first, so a text with too many characters is turned down without being
    // measured.
    return dc_ != nullptr && MeasurableLength(text, width) == text.size() &&
           dc_->GetTextExtent(text).cx <= width;
}

void Painter::CopyMaskedPixels(int x, int y, int width, int height, const DeviceContext& mask,
                               const DeviceContext& source, int sx, int sy)
{
    if (dc_ == nullptr || width < 1) {
        return;
    }
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            // Mask and source are read at the same offset, so both pictures must share one layout.
            if (mask.GetPixel(sx + i, sy + j) == 0) {
                dc_->SetPixel(x + i, y + j, source.GetPixel(sx + i, sy + j));
            }
        }
    }
}

CellPainter Painter::ClipPainter()
{
    Rect r;
    r.SetEmpty();
    if (dc_ != nullptr) {
        const PixelRect box = dc_->GetClipBox();
        r.Set(box.left, box.top, box.right, box.bottom);
    }
    // The cell painter points back to this painter and must not outlive it.
    return CellPainter(this, r);
}

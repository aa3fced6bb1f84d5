#include "ui/draw/TextDrawer.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "platform/draw/DeviceContext.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/Painter.h"

TextDrawer::TextDrawer(Painter& painter, const Rect& rect, const std::string& text,
                       const FontStyle& font, const TextPlacement& placement)
    : painter_(painter), rect_(rect), text_(text), font_(font), placement_(placement)
{
}

int TextDrawer::Width(const FontStyle& font) const
{
    return painter_.TextWidth(text_, font);
}

void TextDrawer::Draw()
{
    if (!painter_.IsReady() || !font_.visible || text_.empty() || rect_.Height() < kMinHeight) {
        return;
    }
    if (placement_.direction == TextPlacement::kVertical) {
        Vertical();
    } else if (placement_.direction == 0 || placement_.direction == TextPlacement::kHorizontal) {
        DrawHorizontal();
    }
}

void TextDrawer::DrawHorizontal()
{
    switch (placement_.mode) {
        case TextPlacement::kOneLine:
            OneLine(rect_, font_);
            break;
        case TextPlacement::kNarrowed:
            Narrowed();
            break;
        case TextPlacement::kWrapped:
            Wrapped();
            break;
        case TextPlacement::kAutomatic:
            Automatic();
            break;
        default:
            break;
    }
}

// Where a text `width` pixels wide starts in the box, by the horizontal placement.
int TextDrawer::PlacedX(const Rect& box, int width) const
{
    if (placement_.horizontal == TextPlacement::kCentre) {
        return box.left + (box.Width() - width) / 2;
    }
    if (placement_.horizontal == TextPlacement::kRight) {
        return box.left + box.Width() - width;
    }
    return box.left;
}

// Where a text `height` pixels high starts in the box, by the vertical placement.
int TextDrawer::PlacedY(const Rect& box, int height) const
{
    if (placement_.vertical == TextPlacement::kCentre) {
        return box.top + (box.Height() - height) / 2;
    }
    if (placement_.vertical == TextPlacement::kBottom) {
        return box.top + box.Height() - height;
    }
    return box.top;
}

// Every character but a control one is a pixel wide at the least; a control character may take
// no room, and is not counted.
size_t TextDrawer::RoomTakingPrefix(int count, bool& reached) const
{
    const size_t n = text_.size();
    size_t at = 0;
    int counted = 0;
    while (at < n && counted < count) {
        const auto byte = static_cast<unsigned char>(text_[at]);
        counted += byte >= 0x20 && byte != 0x7f ? 1 : 0;
        at += StrUtil::IsLeadByte(byte) && at + 1 < n ? 2 : 1;
    }
    reached = counted >= count;
    return at;
}

bool TextDrawer::WiderThan(int width) const
{
    bool reached = false;
    RoomTakingPrefix(width + 1, reached);
    return reached;
}

// The characters after as many as the edge is pixels away (and two more, for a glyph that
// reaches back over its start) begin beyond it.
size_t TextDrawer::ShowingLength(int x) const
{
    bool reached = false;
    const int reach = std::max(0, painter_.GetDC()->GetClipBox().right - x);
    return RoomTakingPrefix(reach + 3, reached);
}

// The whole text at one place in the box, placed by its extent; not clipped to the box. Written
// from the box's left edge, a text is measured and written only as far as it could show before
// the painter's clip edge: a note of megabytes in a list's cell costs what its first row does.
void TextDrawer::OneLine(const Rect& box, const FontStyle& font)
{
    if (!font.enabled || !font.visible || text_.empty()) {
        return;
    }
    DeviceContext& dc = *painter_.GetDC();
    const bool selected = painter_.Fonts().Select(font);
    const bool fromLeft = placement_.horizontal != TextPlacement::kCentre &&
                          placement_.horizontal != TextPlacement::kRight;
    const size_t length = fromLeft ? ShowingLength(box.left) : text_.size();
    const std::string cut = length < text_.size() ? text_.substr(0, length) : std::string();
    const std::string& shown = length < text_.size() ? cut : text_;
    const PixelSize extent = dc.GetTextExtent(shown);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(font.color.value);
    dc.TextOut(PlacedX(box, extent.cx), PlacedY(box, extent.cy), shown);
    if (selected) {
        painter_.Fonts().Release();
    }
}

// One line; a text too wide for the box is drawn in a narrower (and, when taller than the box,
// lower) copy of the font. Copies differ by whole pixels of character width, a step of a seventh
// of a letter at seven pixels: where the widest copy that fits leaves room in the box, the line
// fills it with characters of the next wider copy, spread evenly along it.
void TextDrawer::Narrowed()
{
    const int w = rect_.Width();
    const int h = rect_.Height();
    if (h < 1 || w <= 0) {
        return;
    }
    if (!WiderThan(w) && Width(font_) < w) {
        OneLine(rect_, font_);
        return;
    }
    FontStyle narrow = font_;
    if (narrow.height > h) {
        narrow.height = h;
    }
    // A text of more characters than the box has pixels fits no copy: it is not measured for
    // each (a whole page on one line would cost a measurement of all of it per copy).
    const bool fitsSome = Painter::MeasurableLength(text_, w) == text_.size();
    int width = fitsSome ? Width(narrow) : w;
    while (width >= w && narrow.width > 1) {
        --narrow.width;
        width = fitsSome ? Width(narrow) : w;
    }
    if (width < w && narrow.width < font_.width) {
        FontStyle wider = narrow;
        ++wider.width;
        Spread(narrow, wider);
        return;
    }
    OneLine(rect_, narrow);
}

// The text in the narrow copy of the font with as many characters in the wider copy as the box
// has room for, spread evenly: each one is wider where the share of the room due by its place
// along the line allows. Placed like `OneLine`, by the width it then takes.
void TextDrawer::Spread(const FontStyle& narrow, const FontStyle& wider)
{
    const std::vector<int> ends = Painter::CharacterEnds(text_);
    const std::vector<int> least = Advances(narrow, ends);
    const std::vector<int> most = Advances(wider, ends);
    int width = 0;
    int growth = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
        width += least[i];
        growth += most[i] - least[i];
    }
    // The line takes less than the box's width.
    const int room = rect_.Width() - 1 - width;
    if (room <= 0 || growth <= 0) {
        OneLine(rect_, narrow);
        return;
    }
    std::vector<bool> widened(ends.size(), false);
    int spent = 0;
    int due = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
        const int step = most[i] - least[i];
        due += step;
        if (step > 0 &&
            spent + step <= static_cast<int>(static_cast<long long>(room) * due / growth)) {
            widened[i] = true;
            spent += step;
        }
    }
    width += spent;
    int x = PlacedX(rect_, width);
    std::vector<int> starts(ends.size());
    for (size_t i = 0; i < ends.size(); ++i) {
        starts[i] = x;
        x += widened[i] ? most[i] : least[i];
    }
    for (const bool wide : {false, true}) {
        const FontStyle& font = wide ? wider : narrow;
        if (!font.enabled || !font.visible) {
            continue;
        }
        DeviceContext& dc = *painter_.GetDC();
        const bool selected = painter_.Fonts().Select(font);
        const int y = PlacedY(rect_, dc.GetTextExtent(std::string()).cy);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(font.color.value);
        int start = 0;
        for (size_t i = 0; i < ends.size(); start = ends[i], ++i) {
            if (widened[i] == wide) {
                dc.TextOut(
                    starts[i], y,
                    text_.substr(static_cast<size_t>(start), static_cast<size_t>(ends[i] - start)));
            }
        }
        if (selected) {
            painter_.Fonts().Release();
        }
    }
}

// The advance of each character of the text in the font.
std::vector<int> TextDrawer::Advances(const FontStyle& font, const std::vector<int>& ends) const
{
    std::vector<int> advances;
    advances.reserve(ends.size());
    FontSelector measure;
    measure.SetDC(painter_.GetDC());
    const bool selected = measure.Select(font);
    int start = 0;
    for (const int end : ends) {
        advances.push_back(painter_.GetDC()
                               ->GetTextExtent(text_.substr(static_cast<size_t>(start),
                                                            static_cast<size_t>(end - start)))
                               .cx);
        start = end;
    }
    if (selected) {
        measure.Release();
    }
    return advances;
}

void TextDrawer::Wrapped()
{
    if (!WiderThan(rect_.Width()) && Width(font_) < rect_.Width()) {
        OneLine(rect_, font_);
    } else {
        Wrap(font_);
    }
}

// A line is cut from no more of the text than could fit it (`Painter::MeasurableLength`: a
// character more than the box has pixels, of at most two bytes each), so that each costs the
// same however much text follows.
std::vector<std::string> TextDrawer::WrapLines(const FontStyle& font)
{
    std::vector<std::string> lines;
    const bool selected = painter_.Fonts().Select(font);
    const int pitch = font.height + kLineGap;
    const size_t reach = 2 * (static_cast<size_t>(std::max(rect_.Width(), 0)) + 2);
    size_t at = 0;
    while (at < text_.size() && static_cast<int>(lines.size() + 1) * pitch <= rect_.Height()) {
        const std::string piece = text_.substr(at, reach);
        const std::vector<int> ends = Painter::CharacterEnds(piece);
        int fit = painter_.CharsThatFit(piece, rect_.Width());
        // A box narrower than one character still takes one per line, so the cutting always
        // moves on.
        fit = std::max(fit, 1);
        lines.push_back(piece.substr(0, static_cast<size_t>(ends[fit - 1])));
        at += static_cast<size_t>(ends[fit - 1]);
    }
    if (selected) {
        painter_.Fonts().Release();
    }
    return lines;
}

void TextDrawer::Wrap(const FontStyle& font)
{
    const std::vector<std::string> lines = WrapLines(font);
    const int pitch = font.height + kLineGap;
    const int total = pitch * static_cast<int>(lines.size());
    int y0 = rect_.top;
    if (placement_.vertical == TextPlacement::kCentre) {
        y0 = rect_.top + (rect_.Height() - total) / 2;
    } else if (placement_.vertical == TextPlacement::kBottom) {
        y0 = rect_.bottom - total;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        Rect band;
        const int top = y0 + static_cast<int>(i) * pitch;
        band.Set(rect_.left, top, rect_.right, top + pitch);
        TextDrawer line(painter_, band, lines[i], font, placement_);
        line.OneLine(band, font);
    }
}

// A text of more characters than the lines that fit have pixels is wider than they are in every
// font: it is not measured, and goes where its measured width would send it.
void TextDrawer::Automatic()
{
    const int w = rect_.Width();
    const int h = rect_.Height();
    const bool wide = WiderThan(w);
    const int textWidth = wide ? 0 : Width(font_);
    if (!wide && textWidth < w) {
        OneLine(rect_, font_);
        return;
    }
    if (w < 5 || h < font_.height) {
        return;
    }
    const int fitting = h / (font_.height + kLineGap);
    if (WiderThan(std::max(fitting, 1) * w)) {
        if (fitting <= 1) {
            Narrowed();
            return;
        }
        FontStyle narrow = font_;
        narrow.width = std::min(narrow.width, 1);
        Wrap(narrow);
        return;
    }
    const double ratio = static_cast<double>(wide ? Width(font_) : textWidth) / w;
    if (ratio <= 1.0) {
        OneLine(rect_, font_);
    } else if (ratio <= fitting) {
        Wrap(font_);
    } else if (fitting <= 1) {
        Narrowed();
    } else {
        FontStyle narrow = font_;
        while (narrow.width > 1 && static_cast<double>(Width(narrow)) / w > fitting) {
            --narrow.width;
        }
        Wrap(narrow);
    }
}

// One character per row, top to bottom, in columns that advance from right to left.
void TextDrawer::Vertical()
{
    const int w = rect_.Width();
    const int h = rect_.Height();
    const int d = font_.height + kRowGap;
    const int c = font_.width + kColumnGap;
    const std::vector<int> ends = Painter::CharacterEnds(text_);
    const int n = static_cast<int>(ends.size());
    const int rows = d > 0 ? std::min(h / d, n) : 0;
    if (rows < 1) {
        return;  // the box is lower than one row
    }
    const int columns = (n - 1) / rows + 1;
    const int totalWidth = columns * c;
    int y0 = rect_.top;
    if (placement_.vertical == TextPlacement::kCentre) {
        y0 = rect_.top + (h - d * rows) / 2;
    } else if (placement_.vertical == TextPlacement::kBottom) {
        y0 = rect_.bottom - d * rows;
    }
    int x0 = rect_.right;
    if (placement_.horizontal == TextPlacement::kLeft) {
        x0 = rect_.right + totalWidth - w;
    } else if (placement_.horizontal == TextPlacement::kCentre) {
        x0 = rect_.right - (w - totalWidth) / 2;
    }
    int x = x0 - c;
    int row = 0;
    int begun = 1;
    int start = 0;
    for (int i = 0; i < n; start = ends[i], ++i) {
        if (d * ++row > h) {
            row = 1;
            x -= c;
            ++begun;
        }
        if (begun * c > w) {
            break;
        }
        Rect cell;
        cell.Set(x, y0 + d * (row - 1), x + c, y0 + d * row);
        const std::string character = text_.substr(start, ends[i] - start);
        TextDrawer one(painter_, cell, character, font_, placement_);
        one.OneLine(cell, font_);
    }
}

// Entries of the cell painter into the drawer.

void CellPainter::DrawText(const std::string& text)
{
    if (style != nullptr) {
        DrawTextWith(text, style->font, style->placement);
    }
}

void CellPainter::DrawTextStyle(const std::string& text, const CellStyle& cellStyle)
{
    DrawTextWith(text, cellStyle.font, cellStyle.placement);
}

void CellPainter::DrawTextWith(const std::string& text, const FontStyle& font,
                               const TextPlacement& placement)
{
    if (IsReady()) {
        TextDrawer(*painter, rect, text, font, placement).Draw();
    }
}

void CellPainter::DrawLabel(const std::string& text, Color color)
{
    const int m = rect.MinSide();
    FontStyle font;
    font.SetSystem();
    font.width = m / 2;
    font.height = m;
    font.color = color;
    TextPlacement placement;
    placement.SetCentred();
    placement.mode = TextPlacement::kNarrowed;
    DrawTextWith(text, font, placement);
}

void CellPainter::FromStyle(const std::string& text, const CellStyle& cellStyle)
{
    if (cellStyle.fill.visible) {
        Fill(cellStyle.fill.color);
    }
    if (cellStyle.pen.visible) {
        Frame(static_cast<int>(cellStyle.pen.width), cellStyle.pen.color);
    }
    DrawTextStyle(text, cellStyle);
}

void CellPainter::Button3D(const std::string& text, bool pressed, const CellStyle& cellStyle)
{
    Draw3DFrame(cellStyle.fill.color, static_cast<int>(cellStyle.pen.width), pressed);
    DrawTextWith(text, cellStyle.font, cellStyle.placement);
}

int CellPainter::WriteClipped(const std::string& text, bool selectFont)
{
    if (!IsReady()) {
        return 0;
    }
    DeviceContext& dc = *painter->GetDC();
    bool selected = false;
    if (selectFont && style != nullptr) {
        selected = painter->Fonts().Select(style->font);
        dc.SetTextColor(style->font.color.value);
    }
    int written = 0;
    if (painter->TextFits(text, rect.Width())) {
        painter->TextOut(rect.left, rect.top, text);
        written = static_cast<int>(Painter::CharacterEnds(text).size());
    } else {
        written = painter->CharsThatFit(text, rect.Width());
        if (written > 0) {
            painter->TextOut(rect.left, rect.top,
                             text.substr(0, Painter::CharacterEnds(text)[written - 1]));
        }
    }
    if (selected) {
        painter->Fonts().Release();
    }
    return written;
}

Rect CellPainter::WriteMeasured(const std::string& text, bool selectFont)
{
    Rect used = rect;
    if (!IsReady()) {
        return used;
    }
    // A text longer than the cell can show is measured only as far as it could show.
    const std::string measured = text.substr(0, Painter::MeasurableLength(text, rect.Width()));
    const int width = style != nullptr ? painter->TextWidth(measured, style->font)
                                       : painter->GetDC()->GetTextExtent(measured).cx;
    const bool fits = measured.size() == text.size() && width <= rect.Width();
    WriteClipped(text, selectFont);
    used.right = rect.left + (fits ? width : rect.Width()) - 1;
    return used;
}

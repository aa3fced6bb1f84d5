/*
 * Makes pens from pen styles and keeps the latest one for reuse. Select compares the wanted style
 * with the cached one, replaces the pen if they differ, and passes it to the base class, which
 * selects it and remembers the displaced pen. Each successful select needs a Release before the
 * next one.
 */
#include "ui/draw/PenSelector.h"

#include <vector>

PenSelector::~PenSelector()
{
    // The base destructor also releases, but by then pen_ is already destroyed, so the pen must
    // leave the device context here.
    Release();
}

bool PenSelector::SamePen(const PenStyle& style) const
{
    // The dashes are compared separately because PenStyle::Equals leaves them out.
    return style.visible == cached_.visible && style.kind == cached_.kind &&
           style.subStyle == cached_.subStyle && style.width == cached_.width &&
           style.color == cached_.color && style.dashes.Equals(cached_.dashes);
}

bool PenSelector::Select(const PenStyle& style)
{
    if (!CanSelect()) {
        return false;
    }
    if (!created_ || !SamePen(style)) {
        // CanSelect has made sure that the old pen is not selected, so it can be deleted.
        pen_.Delete();
        // Set even if creation then fails: the same style is not tried again, and the IsCreated
        // check below turns it down.
        created_ = true;
        cached_ = style;
        CreatePen(style);
        ++creations_;
    }
    if (!pen_.IsCreated()) {
        return false;
    }
    SelectPenObject(&pen_);
    return true;
}

bool PenSelector::SelectSimple(int width, Color color)
{
    PenStyle style;
    style.SetDefaults();
    style.width = width;
    style.color = color;
    return Select(style);
}

bool PenSelector::SelectNull()
{
    if (!CanSelect()) {
        return false;
    }
    pen_.Delete();
    pen_.Create(PenKind::Null, 0, 0);
    created_ = true;
    // Makes every visible style differ from the cached one, so the null pen is not reused for it.
    cached_.visible = 0;
    ++creations_;
    SelectPenObject(&pen_);
    return true;
}

void PenSelector::SetPatternDashes(int subStyle)
{
    static const std::vector<uint32_t> kPatterns[] = {
        {1, 0}, {2, 2}, {7, 7}, {7, 5, 2, 5}, {10, 5, 2, 5, 2, 5}, {10, 5}, {10, 5, 2, 5},
    };
    // Sub-styles 2 and 3 share entry 1, and 4 to 8 map to entries 2 to 6, so 6 gives {10, 5, 2, 5,
    // 2, 5}. Other values give entry 0. No pattern is longer than kMaxDashes, the size of dashes_.
    int which = 0;
    if (subStyle == 2 || subStyle == 3) {
        which = 1;
    } else if (subStyle >= 4 && subStyle <= 8) {
        which = subStyle - 2;
    }
    const std::vector<uint32_t>& pattern = kPatterns[which];
    dashCount_ = static_cast<int>(pattern.size());
    for (int i = 0; i < dashCount_; ++i) {
        dashes_[i] = pattern[i];
    }
}

void PenSelector::CreateDashedPen(int width, Color color)
{
    // Entries past dashCount_ may be left over from a longer pattern, so they are not passed on.
    const std::vector<uint32_t> dashes(dashes_.begin(), dashes_.begin() + dashCount_);
    const uint32_t flags = PenFlags::Geometric | PenFlags::EndCapFlat | PenFlags::UserStyle;
    if (!pen_.CreateGeometric(flags, width, color.value, dashes)) {
        // The system refuses some patterns (no dash lengths at all); a solid line of the same
        // width keeps the drawing going and still shows the line.
        pen_.Create(PenKind::Solid, width, color.value);
    }
}

void PenSelector::CreatePen(const PenStyle& style)
{
    const int width = static_cast<int>(style.width);
    const uint32_t color = style.color.value;
    if (!style.visible) {
        pen_.Create(PenKind::Null, width, color);
        return;
    }
    switch (style.kind) {
        case PenStyle::kNone:
            pen_.Create(PenKind::Null, width, color);
            return;
        case PenStyle::kDotted:
            pen_.Create(PenKind::Dot, width, color);
            return;
        case PenStyle::kDashed:
            pen_.Create(PenKind::Dash, width, color);
            return;
        case PenStyle::kSystemStyle:
            if (!pen_.Create(style.subStyle, width, color)) {
                pen_.Create(PenKind::Solid, width, color);
            }
            return;
        case PenStyle::kPattern:
            SetPatternDashes(style.subStyle);
            // Doubled before truncation, so a width of 1.5 gives 3 and not 2.
            CreateDashedPen(static_cast<int>(style.width * 2), style.color);
            return;
        case PenStyle::kOwnDashes:
            dashCount_ = std::min(style.dashes.GetCount(), static_cast<int>(PenStyle::kMaxDashes));
            for (int i = 0; i < dashCount_; ++i) {
                // The style's array counts from 1, so dashes_[0] takes entry 1.
                dashes_[i] = static_cast<uint32_t>(style.dashes[i + 1]);
            }
            CreateDashedPen(width, style.color);
            return;
        default:
            pen_.Create(PenKind::Solid, width, color);
    }
}

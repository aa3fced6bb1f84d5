/*
 * Configures bar items and runs the slider. A slider object holds no state of its own: it reads
 * and writes the item's parameters, so a fresh one can be made for each event. Pressing sets a
 * held or dragging flag or steps the value, moving follows the mouse while dragging, and releasing
 * clears the flags. Init must have filled the parameters before any of this works.
 */
#include "ui/canvas/ButtonBehavior.h"

#include <algorithm>

void ButtonBehavior::SetFillAndFrame(bool fillVisible, bool frameVisible)
{
    item_.style.fill.visible = fillVisible;
    item_.style.pen.visible = frameVisible;
}

void ButtonBehavior::SetLabel(const std::string& text)
{
    item_.label = text;
}

void ButtonBehavior::SetLabelBoxed(const std::string& text, bool boxed)
{
    item_.label = text;
    SetFillAndFrame(boxed, boxed);
}

void ButtonBehavior::SetTabs(const StringArray& captions, int selected)
{
    item_.labels = captions;
    item_.value = selected;
}

void SliderItem::Init(int maximum, int value, int step)
{
    item_.parameters.Clear();
    // The order must match the index constants kLayout to kArrowWidth; the last value, 15, is the
    // arrow width.
    for (int v : {kHorizontalLayout, maximum, value, step, 0, 0, 0, 15}) {
        item_.parameters.Add(v);
    }
}

int SliderItem::Value() const
{
    return Param(kValue);
}

// A maximum below 1 would divide by zero; such a slider behaves as one with a single value.
int SliderItem::Maximum() const
{
    return std::max(Param(kMaximum), 1);
}

int SliderItem::ThumbWidth() const
{
    // Never narrower than an arrow. With width 230, arrows of 15 and maximum 10 this is 200 / 10 =
    // 20; the examples below use the same slider.
    return std::max((Width() - 2 * Arrow()) / Maximum(), Arrow());
}

int SliderItem::StepWidth() const
{
    // (230 - 30 - 20) / 10 = 18 pixels of travel per value.
    return (Width() - 2 * Arrow() - ThumbWidth()) / Maximum();
}

int SliderItem::ThumbStart() const
{
    // Value 1 starts at 16, value 10 at 18 * 9 + 16 = 178.
    return StepWidth() * (Value() - 1) + Arrow() + 1;
}

int SliderItem::ThumbEnd() const
{
    // The integer divisions leave pixels over, so the last value stretches the thumb up to the
    // right arrow: it ends at 214, where the formula below would give 196.
    if (Value() == Maximum()) {
        return Width() - Arrow() - 1;
    }
    return ThumbWidth() + StepWidth() * (Value() - 1) + Arrow() - 1;
}

int SliderItem::PartAt(int x) const
{
    const int a = Arrow();
    const int w = Width();
    // Neighbouring ranges share their end pixels and the earlier test wins, so x 15 is still the
    // left arrow.
    if (0 <= x && x <= a) {
        return kLeftArrow;
    }
    if (a <= x && x <= ThumbStart()) {
        return kPageLeft;
    }
    if (ThumbStart() <= x && x <= ThumbEnd()) {
        return kThumb;
    }
    if (ThumbEnd() <= x && x <= w - a) {
        return kPageRight;
    }
    if (w - a < x && x <= w) {
        return kRightArrow;
    }
    return kNoPart;
}

int SliderItem::ValueAt(int x) const
{
    // Narrower than one pixel per value: each pixel counts as one value.
    const int perValue = std::max((Width() - 2 * Arrow()) / Maximum(), 1);
    // x 55 gives 40 / 20 = 2, hence value 3. Division truncates towards zero, so x 0 also gives 0
    // and value 1; q is negative only further left.
    const int q = (x - Arrow()) / perValue;
    if (q < 0) {
        return 1;
    }
    return std::min(q + 1, Maximum());
}

bool SliderItem::StepBy(int d)
{
    const int old = Value();
    // Paging up from the first value lands on the page step itself (10, 20, ...).
    if (old == 1 && d > 1 && d == Param(kPageStep)) {
        --d;
    }
    // Clamping lets a page step overshoot: 10 down from 4 gives 1.
    const int next = std::clamp(old + d, 1, Maximum());
    if (next == old) {
        return false;
    }
    SetParam(kValue, next);
    return true;
}

void SliderItem::ButtonDown(IntPairList& queue)
{
    if (!item_.HitTest()) {
        return;
    }
    bool changed = false;
    switch (PartAt(item_.LocalMouse().x)) {
        case kLeftArrow:
            SetParam(kLeftHeld, 1);
            changed = StepBy(-1);
            break;
        case kPageLeft:
            changed = StepBy(-Param(kPageStep));
            break;
        case kThumb:
            SetParam(kDragging, 1);
            break;
        case kPageRight:
            changed = StepBy(Param(kPageStep));
            break;
        case kRightArrow:
            SetParam(kRightHeld, 1);
            changed = StepBy(1);
            break;
        default:
            break;
    }
    if (changed) {
        item_.PostEvent(queue) = ButtonItem::kValueChanged;
    }
}

void SliderItem::Drag(IntPairList& queue)
{
    if (!Param(kDragging)) {
        return;
    }
    // There is no hit test here, so a drag goes on outside the slider; ValueAt keeps the result
    // within 1..maximum.
    const int next = ValueAt(item_.LocalMouse().x);
    if (next != Value()) {
        SetParam(kValue, next);
        item_.PostEvent(queue) = ButtonItem::kValueChanged;
    }
}

void SliderItem::Release()
{
    SetParam(kLeftHeld, 0);
    SetParam(kDragging, 0);
    SetParam(kRightHeld, 0);
}

void SliderItem::ButtonUp(IntPairList& queue)
{
    Release();
    // Unlike a push button, a slider posts this at each button up without checking that it was
    // held.
    item_.PostEvent(queue) = ButtonItem::kReleased;
}

void SliderItem::Draw()
{
    if (Param(kLayout) != kHorizontalLayout) {
        return;
    }
    CellPainter& cell = item_.painter;
    const CellStyle& style = item_.style;
    cell.Fill(style.fill.color);
    const int a = Arrow();
    const int w = Width();
    // The spans use the same local coordinates as PartAt, so a change to one needs the same change
    // in the other.
    cell.ColumnSpan(0, a, false).Button3D("〈", Param(kLeftHeld) != 0, style);
    cell.ColumnSpan(ThumbStart(), ThumbEnd(), false).Button3D("", false, style);
    cell.ColumnSpan(w - a, w, false).Button3D("〉", Param(kRightHeld) != 0, style);
}

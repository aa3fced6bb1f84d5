/*
 * Gives each kind of bar item its drawing and mouse handling. Behave picks the handler by kind and
 * event; handlers change the item's own state and post an event for the owner, but do not repaint,
 * so the owner has to draw the bar again to show the change. Mouse handlers depend on the position
 * pointer that the bar sets before calling Behave.
 */
#include "ui/canvas/ButtonItem.h"

#include "ui/canvas/ButtonBehavior.h"

namespace {

constexpr int kTabWidth = 60;
constexpr int kTabHeight = 20;

}  // namespace

ButtonItem::ButtonItem()
{
    rect.SetEmpty();
    SetDefaults();
}

ButtonItem::ButtonItem(int itemId) : ButtonItem()
{
    id = itemId;
}

ButtonItem::ButtonItem(int itemId, const Rect& edges) : ButtonItem(itemId)
{
    rect = edges;
}

ButtonItem::ButtonItem(int itemId, int x, int y, int width, int height) : ButtonItem(itemId)
{
    // Rectangle edges are inclusive: x 10 with width 60 gives a right edge of 69.
    rect.Set(x, y, x + width - 1, y + height - 1);
}

void ButtonItem::SetDefaults()
{
    style.EnableParts(true, true, false, true, true);
    style.placement.SetCentred();
    enabled = 1;
    value = 1;
    pressed = 0;
}

bool ButtonItem::HitTest() const
{
    // Without a mouse position nothing is hit, so an item outside a bar ignores presses.
    return mouse != nullptr && rect.ContainsPoint(*mouse);
}

Point ButtonItem::LocalMouse() const
{
    return mouse != nullptr ? rect.ToLocal(*mouse) : Point{};
}

int& ButtonItem::PostEvent(IntPairList& queue) const
{
    return queue.AddPair(0, id).first;
}

void ButtonItem::PressButton(IntPairList& queue)
{
    // A disabled button never becomes pressed, so it posts no release either.
    if (HitTest() && enabled) {
        pressed = 1;
        PostEvent(queue) = kPressed;
    }
}

void ButtonItem::ReleaseButton(IntPairList& queue)
{
    // Tests the flag instead of the mouse position: a button pressed earlier is let go and reports
    // it even when the mouse has left it, while the other buttons, which get the same event, stay
    // silent.
    if (pressed) {
        pressed = 0;
        PostEvent(queue) = kReleased;
    }
}

void ButtonItem::SelectTab(IntPairList& queue)
{
    if (!HitTest()) {
        return;
    }
    const Point local = LocalMouse();
    // Only the caption row reacts; clicks on the page below it are ignored.
    if (local.y > kTabHeight) {
        return;
    }
    // Tabs have a fixed width and count from 1: local x 130 gives 130 / 60 + 1 = 3.
    const int tab = local.x / kTabWidth + 1;
    if (tab != value) {
        value = tab;
        PostEvent(queue) = kValueChanged;
    }
}

void ButtonItem::Draw3D(int look, bool isEnabled, CellPainter& cell, const CellStyle& cellStyle,
                        const std::string& text)
{
    const Color face = cellStyle.fill.color;
    cell.Fill(face);
    // Both edge shades derive from the fill colour, so the button fits any face; swapping them
    // turns raised into sunken. A look other than these two draws no edges.
    Color light = face;
    light.AddClamped(100, 100, 100);
    Color dark = face;
    dark.AddClamped(-100, -100, -100);
    const int width = static_cast<int>(cellStyle.pen.width);
    if (look == kRaised) {
        cell.DrawEdges(width, light, light, dark, dark);
    } else if (look == kSunken) {
        cell.DrawEdges(width, dark, dark, light, light);
    }
    if (isEnabled) {
        cell.DrawTextWith(text, cellStyle.font, cellStyle.placement);
        return;
    }
    // Disabled text is a darker shade of the face in normal weight; the copy leaves the caller's
    // style as it was.
    FontStyle grey = cellStyle.font;
    grey.weight = 0;
    grey.color = face;
    grey.color.AddClamped(-70, -70, -70);
    cell.DrawTextWith(text, grey, cellStyle.placement);
}

void ButtonItem::DrawTabs()
{
    const int width = static_cast<int>(style.pen.width);
    for (int i = 1; i <= labels.GetCount(); ++i) {
        painter.FixedCell(kTabHeight, kTabWidth, 1, i).Button3D(labels[i], false, style);
    }
    painter.InsetMargins(0, kTabHeight - 1, 0, 0).Draw3DFrame(style.fill.color, width, false);
    // The value can lie outside the captions, for example 1 when there are none; then no tab is
    // brought forward.
    if (value < 1 || value > labels.GetCount()) {
        return;
    }
    // The selected tab is drawn again, one pixel wider on each side, to stand over its neighbours.
    // This must follow the frame, because the last line paints over the bottom edge in the fill
    // colour and so opens the tab into the page.
    CellPainter selected = painter.FixedCell(kTabHeight, kTabWidth, 1, value);
    selected.rect.left -= 1;
    selected.rect.right += 1;
    selected.Button3D(labels[value], false, style);
    selected.BottomEdge().Line(width, style.fill.color);
}

void ButtonItem::DrawPanel()
{
    painter.Fill(style.fill.color);
    painter.DrawTextStyle(label, style);
    painter.DrawBorders(borders);
}

void ButtonItem::Behave(int event, IntPairList& queue)
{
    // Clearing pressed is all the other kinds need, and no release is posted. The slider keeps its
    // held flags in its parameters, so it goes on to its own handler.
    if (event == kReset && kind >= kLabel && kind <= kPanel && kind != kSlider) {
        pressed = 0;
        return;
    }
    switch (kind) {
        case kLabel:
            if (event == kDraw) {
                painter.FromStyle(label, style);
            }
            break;
        case kPushButton:
            if (event == kDraw) {
                Draw3D(pressed ? kSunken : kRaised, enabled, painter, style, label);
            } else if (event == kButtonDown) {
                PressButton(queue);
            } else if (event == kButtonUp) {
                ReleaseButton(queue);
            }
            break;
        case kSlider: {
            SliderItem slider(*this);
            switch (event) {
                case kDraw:
                    slider.Draw();
                    break;
                case kButtonDown:
                    slider.ButtonDown(queue);
                    break;
                case kButtonUp:
                    slider.ButtonUp(queue);
                    break;
                case kMouseMove:
                    slider.Drag(queue);
                    break;
                case kReset:
                    slider.Release();
                    break;
                default:
                    break;
            }
            break;
        }
        case kTabStrip:
            if (event == kDraw) {
                DrawTabs();
            } else if (event == kButtonDown) {
                SelectTab(queue);
            }
            break;
        case kPanel:
            if (event == kDraw) {
                DrawPanel();
            }
            break;
        default:
            break;
    }
}

/*
 * Reports mouse presses to the parent window as posted messages, each after the default handling
 * has run. A mouse move is only stored, and a press without a parent is dropped.
 */
#include "ui/controls/NotifyWnd.h"

namespace {

Rect FromPixelRect(const PixelRect& r)
{
    Rect result;
    result.Set(r.left, r.top, r.right, r.bottom);
    return result;
}

}  // namespace

void NotifyWnd::NotifyParent(int code, intptr_t data)
{
    if (Parent() != nullptr) {
        Parent()->PostMessage(static_cast<unsigned>(Id()), static_cast<uintptr_t>(code), data);
    }
}

Rect NotifyWnd::WindowRect() const
{
    return FromPixelRect(Window::WindowRect());
}

Rect NotifyWnd::RectInParent() const
{
    return FromPixelRect(Window::RectInParent());
}

Point NotifyWnd::WindowSize() const
{
    // Measured on the pixel rectangle, because Rect counts its right and bottom edges as inside
    // and would give one more.
    const PixelRect r = Window::WindowRect();
    return Point{r.Width(), r.Height()};
}

void NotifyWnd::OnMouseMove(unsigned /*keys*/, PixelPoint point)
{
    Default();
    mouseX = point.x;
    mouseY = point.y;
}

void NotifyWnd::OnLButtonDown(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();
    NotifyParent(ControlEvent::kLeftDown);
}

void NotifyWnd::OnLButtonDblClk(unsigned /*keys*/, PixelPoint /*point*/)
{
    // The system sends a double click in place of the second press, so the press is posted here
    // too, ahead of the double click.
    Default();
    NotifyParent(ControlEvent::kLeftDown);
    NotifyParent(ControlEvent::kDoubleClick);
}

void NotifyWnd::OnRButtonDown(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();
    NotifyParent(ControlEvent::kRightDown);
}

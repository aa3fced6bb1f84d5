#pragma once

#include <string>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "platform/windows/Window.h"

// Event codes that custom-drawn controls post to their dialog (the message number is the
// control's id, the word parameter the code).
namespace ControlEvent {
constexpr int kLeftDown = 1025;
constexpr int kDoubleClick = 1026;
constexpr int kRightDown = 1028;
constexpr int kRowClicked = 513;
}  // namespace ControlEvent

// A window that tells the dialog holding it what the mouse did, and remembers where the mouse
// last moved.
class NotifyWnd : public Window {
public:
    int mouseX = 0;
    int mouseY = 0;

    // Posts the event code to the parent, with the control's id as the message number.
    void NotifyParent(int code, intptr_t data = 0);

    std::string GetText() const { return Window::GetText(); }
    void SetText(const std::string& text) { Window::SetText(text); }
    Rect WindowRect() const;
    Rect RectInParent() const;
    Point WindowSize() const;
    Point LastMouse() const { return Point{mouseX, mouseY}; }

protected:
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    void OnLButtonDblClk(unsigned keys, PixelPoint point) override;
    void OnRButtonDown(unsigned keys, PixelPoint point) override;
};

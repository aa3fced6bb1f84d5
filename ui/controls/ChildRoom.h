#pragma once

#include <functional>

#include "platform/PlatformTypes.h"

class SkinDialog;
class Window;

// The client area of the window when the whole window (frame included) is `percent` of its
// size now: for a window that shrinks to a share of its first size.
PixelSize ClientAtShare(const Window& window, int percent);

// Keeps a dialog large enough for what one of its children holds (the lines of a text pane):
// at least the dialog's own smallest client area, and large enough that the child, laid out
// in proportion with the dialog (`SkinLayout::MoveChildren`), gets the room its content needs.
// The content may change; the room is measured again on each `Keep`. Never beyond the screen:
// there, what does not fit is left to the child.
class ChildRoom {
public:
    // The dialog keeps at least `least` of client area for the child of this id.
    void Attach(SkinDialog& dialog, int childId, PixelSize least);
    bool IsAttached() const { return dialog_ != nullptr; }
    // `need(width)`: the least size of the child when it is `width` pixels wide (its content
    // may wrap). Asked first at the child's recorded width, then at the width it has in the
    // dialog at the least width found.
    void Keep(const std::function<PixelSize(int width)>& need);

private:
    // The least client area for the child's need.
    PixelSize Least(const std::function<PixelSize(int width)>& need) const;

    SkinDialog* dialog_ = nullptr;
    int childId_ = 0;
    PixelSize least_;
    PixelSize kept_;
};

#include "ui/controls/ChildRoom.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "ui/controls/SkinDialog.h"

namespace {

// What a window frame and the desktop's bars take beside the client area, at the most.
constexpr int kScreenFrame = 60;

// The length of a part laid out in proportion, from `first` to `last` of `whole` recorded
// pixels, in a whole `length` long: each edge is truncated.
int PartLength(int length, int first, int last, int whole)
{
    return static_cast<int>(last * double(length) / whole) -
           static_cast<int>(first * double(length) / whole);
}

// The least length of the whole at which that part is `length` long.
int WholeFor(int length, int first, int last, int whole)
{
    int w = static_cast<int>(std::ceil(length * double(whole) / (last - first)));
    while (PartLength(w, first, last, whole) < length) {
        ++w;
    }
    return w;
}

}  // namespace

PixelSize ClientAtShare(const Window& window, int percent)
{
    const PixelRect frame = window.WindowRect();
    const PixelRect client = window.ClientRect();
    return PixelSize{frame.Width() * percent / 100 - (frame.Width() - client.Width()),
                     frame.Height() * percent / 100 - (frame.Height() - client.Height())};
}

void ChildRoom::Attach(SkinDialog& dialog, int childId, PixelSize least)
{
    dialog_ = &dialog;
    childId_ = childId;
    least_ = least;
    kept_ = PixelSize{};
}

void ChildRoom::Keep(const std::function<PixelSize(int width)>& need)
{
    if (dialog_ == nullptr) {
        return;
    }
    const PixelSize least = Least(need);
    if (least.cx == kept_.cx && least.cy == kept_.cy) {
        return;
    }
    kept_ = least;
    dialog_->KeepClientAtLeast(least);
}

PixelSize ChildRoom::Least(const std::function<PixelSize(int width)>& need) const
{
    PixelSize client = least_;
    const SkinLayout& layout = dialog_->layout;
    const ChildEntry& place = layout.EntryById(childId_);
    const int wholeWidth = layout.reference.right - layout.reference.left;
    const int wholeHeight = layout.reference.bottom - layout.reference.top;
    if (place.id != childId_ || place.right <= place.left || place.bottom <= place.top ||
        wholeWidth <= 0 || wholeHeight <= 0) {
        return client;  // not laid out with the dialog
    }
    const PixelRect holding = Platform::ScreenRect(dialog_->WindowRect());
    const PixelSize screen{holding.Width(), holding.Height()};
    const int across = need(place.right - place.left).cx;
    client.cx = std::max(client.cx, std::min(WholeFor(across, place.left, place.right, wholeWidth),
                                             screen.cx - kScreenFrame));
    const int down = need(PartLength(client.cx, place.left, place.right, wholeWidth)).cy;
    client.cy = std::max(client.cy, std::min(WholeFor(down, place.top, place.bottom, wholeHeight),
                                             screen.cy - kScreenFrame));
    return client;
}

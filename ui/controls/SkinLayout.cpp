#include "ui/controls/SkinLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/windows/TextRoom.h"
#include "platform/windows/Window.h"

namespace {

Rect FromPixelRect(const PixelRect& r)
{
    return Rect{r.left, r.top, r.right, r.bottom};
}

// The control of each entry of the table (null where it is gone), in table order: the entry
// with the n-th recorded id X is the dialog's n-th child with id X. Many labels share the id -1,
// so an entry is never looked up by its id alone; binding a control to a member object keeps
// its place among the children, and controls made later come after the recorded ones.
std::vector<Window*> EntryControls(const Window& dialog, const ChildLayoutTable& table)
{
    std::map<int, std::vector<Window*>> byId;
    for (Window* child : dialog.Children()) {
        byId[child->Id()].push_back(child);
    }
    std::map<int, size_t> taken;
    std::vector<Window*> controls;
    controls.reserve(static_cast<size_t>(table.GetCount()));
    for (int i = 1; i <= table.GetCount(); ++i) {
        const std::vector<Window*>& same = byId[table[i].id];
        const size_t n = taken[table[i].id]++;
        controls.push_back(n < same.size() ? same[n] : nullptr);
    }
    return controls;
}

}  // namespace

void SkinLayout::RecordChildren(Window* window)
{
    dialog = window;
    bound = window != nullptr;
    table.Clear();
    if (!bound) {
        return;
    }
    reference = FromPixelRect(window->ClientRect());
    for (Window* child : window->Children()) {
        const PixelRect r = child->RectInParent();
        table.Add(ChildEntry{child->Id(), r.left, r.top, r.right, r.bottom, 0});
    }
}

void SkinLayout::RecordChild(Window& child)
{
    if (!bound) {
        return;
    }
    const PixelRect r = child.RectInParent();
    table.Add(ChildEntry{child.Id(), r.left, r.top, r.right, r.bottom, 0});
}

void SkinLayout::MoveChildren()
{
    if (!bound || table.GetCount() == 0) {
        return;
    }
    const PixelRect client = dialog->ClientRect();
    const double sx = static_cast<double>(client.right - client.left) /
                      std::max(1, reference.right - reference.left);
    const double sy = static_cast<double>(client.bottom - client.top) /
                      std::max(1, reference.bottom - reference.top);
    const std::vector<Window*> controls = EntryControls(*dialog, table);
    for (int i = 1; i <= table.GetCount(); ++i) {
        const ChildEntry& e = table[i];
        Window* child = controls[static_cast<size_t>(i - 1)];
        if (child == nullptr) {
            continue;
        }
        // Hidden controls move too: one shown later stands where the window's size puts it.
        const int x1 = static_cast<int>(e.left * sx);
        const int y1 = static_cast<int>(e.top * sy);
        const int x2 = static_cast<int>(e.right * sx);
        const int y2 = static_cast<int>(e.bottom * sy);
        child->MoveWindow(x1, y1, x2 - x1, y2 - y1, true);
    }
}

namespace {

bool IsGroupBox(const Window& control)
{
    return control.Kind() == ControlKind::Button &&
           (control.GetStyle() & Style::BtnKindMask) == Style::BtnGroupBox;
}

// The scale at which `length` recorded pixels still give `room` pixels: a scaled edge is
// truncated, so a scaled length may come out one pixel short.
double ScaleFor(int room, int length)
{
    return room > 0 && length > 0 ? static_cast<double>(room + 1) / length : 0.0;
}

int ScaledUp(double scale, int length)
{
    return static_cast<int>(std::ceil(std::min(scale, 1.0) * length));
}

}  // namespace

PixelSize SkinLayout::SmallestClientSize() const
{
    if (!bound) {
        return {};
    }
    const std::vector<Window*> controls = EntryControls(*dialog, table);
    double sx = 0;
    double sy = 0;
    for (int i = 1; i <= table.GetCount(); ++i) {
        const Window* control = controls[static_cast<size_t>(i - 1)];
        if (control == nullptr || !control->IsVisible()) {
            continue;
        }
        const ChildEntry& e = table[i];
        const PixelSize room = TextRoom(*control);
        sx = std::max(sx, ScaleFor(room.cx, e.right - e.left));
        sy = std::max(sy, ScaleFor(room.cy, e.bottom - e.top));
        if (!IsGroupBox(*control)) {
            continue;
        }
        // The title band lies over the top of the box: what is inside stays below it.
        for (int j = 1; j <= table.GetCount(); ++j) {
            const Window* inner = controls[static_cast<size_t>(j - 1)];
            if (j != i && inner != nullptr && inner->IsVisible() &&
                e.AsRect().ContainsRect(table[j].AsRect())) {
                sy = std::max(sy, ScaleFor(room.cy, table[j].top - e.top));
            }
        }
    }
    return {ScaledUp(sx, reference.right - reference.left),
            ScaledUp(sy, reference.bottom - reference.top)};
}

PixelSize SkinLayout::ClientSizeGiving(const Window& child, PixelSize room) const
{
    if (!bound) {
        return {};
    }
    const std::vector<Window*> controls = EntryControls(*dialog, table);
    for (int i = 1; i <= table.GetCount(); ++i) {
        if (controls[static_cast<size_t>(i - 1)] == &child) {
            const ChildEntry& e = table[i];
            return {
                ScaledUp(ScaleFor(room.cx, e.right - e.left), reference.right - reference.left),
                ScaledUp(ScaleFor(room.cy, e.bottom - e.top), reference.bottom - reference.top)};
        }
    }
    return {};
}

Rect SkinLayout::BoundingBox() const
{
    if (table.GetCount() == 0) {
        return Rect{};
    }
    Rect box = table[1].AsRect();
    for (int i = 2; i <= table.GetCount(); ++i) {
        const Rect r = table[i].AsRect();
        box.Set(std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                std::max(box.bottom, r.bottom));
    }
    return box;
}

bool SkinLayout::ShrinkToClient()
{
    const Rect b = BoundingBox();
    const double a = static_cast<double>(reference.right) / (b.right + 5);
    const double c = static_cast<double>(reference.bottom) / (b.bottom + 5);
    if (a >= 1 && c >= 1) {
        return false;
    }
    for (int i = 1; i <= table.GetCount(); ++i) {
        ChildEntry& e = table[i];
        e.left = static_cast<int>(e.left * a);
        e.right = static_cast<int>(e.right * a);
        e.top = static_cast<int>(e.top * c);
        e.bottom = static_cast<int>(e.bottom * c);
    }
    return true;
}

const ChildEntry& SkinLayout::EntryById(int id) const
{
    for (int i = 1; i <= table.GetCount(); ++i) {
        if (table[i].id == id) {
            return table[i];
        }
    }
    return table[0];  // the default entry
}

void SkinLayout::ShowPage(int page)
{
    if (!bound) {
        return;
    }
    const std::vector<Window*> controls = EntryControls(*dialog, table);
    for (int i = 1; i <= table.GetCount(); ++i) {
        const ChildEntry& e = table[i];
        Window* child = controls[static_cast<size_t>(i - 1)];
        if (e.page != 0 && child != nullptr) {
            child->Show(e.page == page);
        }
    }
}

void PagedLayout::Attach(Window* window, int firstFrameId)
{
    RecordChildren(window);
    firstFrame = firstFrameId;
}

void PagedLayout::AddPage(int frameId)
{
    frames.Add(frameId);
}

void PagedLayout::AssignPages()
{
    for (int i = 1; i <= table.GetCount(); ++i) {
        ChildEntry& e = table[i];
        e.page = 0;
        for (int k = 1; k <= frames.GetCount(); ++k) {
            if (frames[k] == e.id) {
                continue;  // a frame is not on its own page
            }
            if (EntryById(frames[k]).AsRect().ContainsRect(e.AsRect())) {
                e.page = k;
                break;
            }
        }
    }
}

void PagedLayout::ArrangePages()
{
    if (table.GetCount() == 0 || !bound) {
        return;
    }
    AssignPages();
    const Rect first = EntryById(firstFrame).AsRect();
    const std::vector<Window*> controls = EntryControls(*dialog, table);
    for (int i = 1; i <= table.GetCount(); ++i) {
        const ChildEntry& e = table[i];
        Window* child = controls[static_cast<size_t>(i - 1)];
        if (e.page == 0 || child == nullptr) {
            continue;
        }
        const Rect frame = EntryById(frames[e.page]).AsRect();
        const int dx = frame.left - first.left;
        const int dy = frame.top - first.top - 10;
        child->MoveWindow(e.left - dx, e.top - dy, e.right - e.left, e.bottom - e.top, true);
    }
    FitClientToPages(first);
}

// The dialog keeps its top-left and takes the first page's frame with the room round it that
// the layout was drawn with: 15 pixels across and 70 down for the whole window, of which a
// dialog frame of the desktop it was drawn on (3-pixel borders and a 23-pixel caption) took
// 6 and 29. The client gets the rest whatever frame this desktop draws, a taller title bar
// included, and at least the room of the controls on no page (the buttons below the pages), so
// that they stay whole.
void PagedLayout::FitClientToPages(const Rect& first)
{
    constexpr int kDrawnFrameWidth = 6;
    constexpr int kDrawnFrameHeight = 29;
    int width = first.Width() + 15 - kDrawnFrameWidth;
    int height = first.Height() + 70 - kDrawnFrameHeight;
    for (int i = 1; i <= table.GetCount(); ++i) {
        const ChildEntry& e = table[i];
        const bool isFrame = std::find(frames.begin(), frames.end(), e.id) != frames.end();
        if (e.page == 0 && !isFrame) {
            width = std::max(width, e.right + first.left);
            height = std::max(height, e.bottom + first.top);
        }
    }
    const PixelRect outer = dialog->WindowRect();
    const PixelRect client = dialog->ClientRect();
    dialog->SetWindowSize(width + outer.Width() - client.Width(),
                          height + outer.Height() - client.Height());
}

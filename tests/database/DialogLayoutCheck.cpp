/*
 * Compares where an open dialog's controls lie now with where its definition puts them, and
 * reports each mismatch as a readable sentence. `PlaceControls` pairs the live child windows with
 * definition entries, shifting those of a page frame to the first frame's place. `LayoutFaults`
 * keeps the visible ones and passes them to four checks, which append to one shared list of
 * faults. The checks work on pointers into the placed list, so that list has to outlive them
 * unchanged.
 */
#include "DialogLayoutCheck.h"

#include <algorithm>
#include <map>

#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace layouttest {

namespace {

// Both comparisons are strict, so controls that only touch do not overlap: with one ending at x =
// 10 and the next starting there, 10 < 10 fails. An empty rectangle overlaps nothing.
bool Overlap(const PixelRect& a, const PixelRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Edges may coincide, so a rectangle lies inside itself; callers that must not match a control
// with itself exclude it first.
bool Inside(const PixelRect& inner, const PixelRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A group box is a button by kind, so only the masked style bits tell it from a push button.
bool IsGroupBox(const Window& w)
{
    return w.Kind() == ControlKind::Button &&
           (w.GetStyle() & Style::BtnKindMask) == Style::BtnGroupBox;
}

std::string KindName(ControlKind kind)
{
    switch (kind) {
        case ControlKind::Static:
            return "static";
        case ControlKind::Button:
            return "button";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::ComboBox:
            return "combo";
        case ControlKind::ListBox:
            return "list";
        case ControlKind::ScrollBar:
            return "scroll bar";
        case ControlKind::Tab:
            return "tab";
        case ControlKind::Custom:
            break;
    }
    return "window";
}

std::string RectText(const PixelRect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The result points into `placed`, which must neither go away nor grow while the pointers are in
// use. A visible control with an empty rectangle is dropped too, so none of the checks judges it.
std::vector<const PlacedControl*> Visible(const std::vector<PlacedControl>& placed)
{
    std::vector<const PlacedControl*> shown;
    for (const PlacedControl& p : placed) {
        if (p.window->IsVisible() && !p.now.IsEmpty()) {
            shown.push_back(&p);
        }
    }
    return shown;
}

// A control may lie on a tab control's frame (the tab shows its page of controls there); a
// control the dialog made itself may lie in a group box; two controls from the definition may
// overlap where the definition lets them.
bool MayOverlap(const PlacedControl& a, const PlacedControl& b)
{
    // Containment has to be complete: a control that sticks out over the tab's edge is still
    // reported as an overlap. Both orders are tried because either of the pair may be the tab.
    const auto onTab = [](const PlacedControl& member, const PlacedControl& tab) {
        return tab.window->Kind() == ControlKind::Tab && Inside(member.now, tab.now);
    };
    if (onTab(a, b) || onTab(b, a)) {
        return true;
    }
    // For two defined controls the definition alone decides, and the group box rule below is not
    // reached. If their defined rectangles overlap, their present overlap is accepted whatever its
    // size.
    if (a.fromDefinition && b.fromDefinition) {
        return Overlap(a.defined, b.defined);
    }
    const auto inGroup = [](const PlacedControl& made, const PlacedControl& other) {
        return !made.fromDefinition && IsGroupBox(*other.window) && Inside(made.now, other.now);
    };
    return inGroup(a, b) || inGroup(b, a);
}

void CheckClientArea(const Dialog& dialog, const std::vector<const PlacedControl*>& shown,
                     std::vector<std::string>& faults)
{
    const PixelRect client = dialog.ClientRect();
    for (const PlacedControl* p : shown) {
        if (!Inside(p->now, client)) {
            faults.push_back(Describe(*p->window) + " at " + RectText(p->now) +
                             " reaches outside the client area " + RectText(client));
        }
    }
}

void CheckOverlaps(const std::vector<const PlacedControl*>& shown, std::vector<std::string>& faults)
{
    for (size_t i = 0; i < shown.size(); ++i) {
        // Starting at `i + 1` reports a pair once and never compares a control with itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const PlacedControl& a = *shown[i];
            const PlacedControl& b = *shown[j];
            if (Overlap(a.now, b.now) && !MayOverlap(a, b)) {
                faults.push_back(Describe(*a.window) + " at " + RectText(a.now) + " overlaps " +
                                 Describe(*b.window) + " at " + RectText(b.now));
            }
        }
    }
}

// Membership comes from the defined rectangles and the verdict from the present ones, so a member
// that moves along with its box is no fault. Controls without a definition entry have no defined
// place and are skipped on both sides.
void CheckGroups(const std::vector<const PlacedControl*>& shown, std::vector<std::string>& faults)
{
    for (const PlacedControl* group : shown) {
        if (!group->fromDefinition || !IsGroupBox(*group->window)) {
            continue;
        }
        for (const PlacedControl* member : shown) {
            if (member == group || !member->fromDefinition ||
                !Inside(member->defined, group->defined)) {
                continue;
            }
            if (!Inside(member->now, group->now)) {
                faults.push_back(Describe(*member->window) + " at " + RectText(member->now) +
                                 " has left its group " + Describe(*group->window) + " at " +
                                 RectText(group->now));
            }
        }
    }
}

void CheckTexts(const std::vector<const PlacedControl*>& shown, std::vector<std::string>& faults)
{
    for (const PlacedControl* p : shown) {
        if (p->window->Kind() != ControlKind::Static || p->window->GetText().empty()) {
            continue;
        }
        // The text is measured as wrapped at the control's present width, so the height it needs
        // depends on how wide the layout has left the control.
        const PixelSize need = TestHooks::WrappedTextSize(*p->window, p->now.Width());
        if (need.cx > p->now.Width() || need.cy > p->now.Height()) {
            faults.push_back(Describe(*p->window) + " needs " + std::to_string(need.cx) + " x " +
                             std::to_string(need.cy) + " pixels and has " +
                             std::to_string(p->now.Width()) + " x " +
                             std::to_string(p->now.Height()));
        }
    }
}

bool IsPageFrame(const Paging& paging, int id)
{
    return std::find(paging.pageFrames.begin(), paging.pageFrames.end(), id) !=
           paging.pageFrames.end();
}

// Where several entries share an id, the first one is returned; an unknown id gives null.
const ControlDefinition* FindDefined(const DialogDefinition& definition, int id)
{
    for (const ControlDefinition& c : definition.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// The page frame whose definition holds the control, or null. A combo box's defined height is
// its height with the list dropped down: only its top must lie in the frame.
const ControlDefinition* PageOf(const DialogDefinition& definition, const Paging& paging,
                                const ControlDefinition& c)
{
    // Frames are tried in the order of the paging and the first that fits wins. A frame is never
    // its own page. For example, in a frame from y = 0 to 100, a combo box at y = 90 with height
    // 60 belongs to the page, while another control of that size would end at 150 and not belong.
    for (int frameId : paging.pageFrames) {
        const ControlDefinition* frame = FindDefined(definition, frameId);
        if (frame != nullptr && frame != &c && c.x >= frame->x && c.y >= frame->y &&
            c.x + c.cx <= frame->x + frame->cx &&
            (c.kind == ControlKind::ComboBox ? c.y : c.y + c.cy) <= frame->y + frame->cy) {
            return frame;
        }
    }
    return nullptr;
}

// The control's rectangle in pixels where the definition (and the paging) puts it.
PixelRect DefinedRect(const Dialog& dialog, const DialogDefinition& definition,
                      const Paging& paging, const ControlDefinition& c)
{
    // Definition coordinates are dialog units, so they are mapped to pixels before any shift is
    // applied. A control on no page, or a paging whose first frame is not in the definition, keeps
    // this plain rectangle.
    PixelRect r = dialog.MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy});
    const ControlDefinition* page = PageOf(definition, paging, c);
    const ControlDefinition* first = FindDefined(definition, paging.firstFrame);
    if (page == nullptr || first == nullptr) {
        return r;
    }
    // Only the frames' corners matter here, hence the rectangles without size. With the page at
    // pixel (300,0) and the first frame at (10,20), dx is -290 and dy is 30, so a control at
    // (320,15) is expected at (30,45).
    const PixelRect from = dialog.MapDialogRect({page->x, page->y, page->x, page->y});
    const PixelRect to = dialog.MapDialogRect({first->x, first->y, first->x, first->y});
    const int dx = to.left - from.left;
    const int dy = to.top - from.top + 10;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

std::string Describe(const Window& control)
{
    std::string text = control.GetText();
    // Long texts are cut to keep a fault on one short line: 41 bytes become the first 40 and three
    // dots.
    if (text.size() > 40) {
        text = text.substr(0, 40) + "...";
    }
    return std::to_string(control.Id()) + " " + KindName(control.Kind()) + " \"" +
           testsupport::Readable(text) + "\"";
}

std::vector<PlacedControl> PlaceControls(const Dialog& dialog, const DialogDefinition& definition,
                                         const Paging& paging)
{
    // An id can occur more than once in a definition, so each id keeps its entries in definition
    // order.
    std::map<int, std::vector<const ControlDefinition*>> defined;
    for (const ControlDefinition& c : definition.controls) {
        defined[c.id].push_back(&c);
    }
    // Counts the children already seen per id: the nth child with an id gets the nth entry with
    // it. With two entries and three such children, the third counts as made by the dialog itself.
    // The pairing relies on the children coming in the definition's order.
    std::map<int, size_t> taken;
    std::vector<PlacedControl> placed;
    for (Window* child : dialog.Children()) {
        // Page frames are left out of the result, so they take part in no check; `DefinedRect`
        // still reads their places from the definition.
        if (IsPageFrame(paging, child->Id())) {
            continue;
        }
        PlacedControl p;
        p.window = child;
        p.now = child->RectInParent();
        // Looking up an id the definition lacks adds an empty list, and the size test below then
        // leaves the control without a defined place. Adding to a map does not invalidate
        // references to its other entries.
        const std::vector<const ControlDefinition*>& same = defined[child->Id()];
        const size_t n = taken[child->Id()]++;
        if (n < same.size()) {
            p.fromDefinition = true;
            p.defined = DefinedRect(dialog, definition, paging, *same[n]);
        }
        placed.push_back(p);
    }
    return placed;
}

std::vector<std::string> LayoutFaults(const Dialog& dialog, const DialogDefinition& definition,
                                      const Paging& paging)
{
    // `shown` points into this vector, so it stays alive until the last check is done. An empty
    // result means that none of the four checks found a fault among the visible controls.
    const std::vector<PlacedControl> placed = PlaceControls(dialog, definition, paging);
    const std::vector<const PlacedControl*> shown = Visible(placed);
    std::vector<std::string> faults;
    CheckClientArea(dialog, shown, faults);
    CheckOverlaps(shown, faults);
    CheckGroups(shown, faults);
    CheckTexts(shown, faults);
    return faults;
}

}  // namespace layouttest

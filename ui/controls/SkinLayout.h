#pragma once

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Rect.h"
#include "platform/PlatformTypes.h"

class Window;

// One recorded child control: its id, its window rectangle in the dialog's client coordinates
// (right and bottom one past the last pixel, as the system reports them) and its page.
struct ChildEntry {
    int id = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // 0: on no page.
    int page = 0;

    Rect AsRect() const { return Rect{left, top, right, bottom}; }
};

using ChildLayoutTable = OneBasedList<ChildEntry>;

// The layout of a dialog's children as the dialog was first shown, from which every later size
// is laid out in proportion.
class SkinLayout {
public:
    Window* dialog = nullptr;
    bool bound = false;
    // The client rectangle when the children were recorded.
    Rect reference;
    ChildLayoutTable table;

    virtual ~SkinLayout() = default;

    void RecordChildren(Window* window);
    // Adds a control made after the children were recorded, at its place now; the dialog must
    // still have the recorded size.
    void RecordChild(Window& child);
    // Moves every child, hidden ones too, to its recorded place scaled to the client size now.
    void MoveChildren();
    // Scales the recorded places down when they do not fit the reference area; true when so.
    bool ShrinkToClient();
    Rect BoundingBox() const;
    // The smallest client size at which `MoveChildren` still gives every visible child the room
    // of its text and keeps each group box's title clear of the controls inside it; never more
    // than the recorded size.
    PixelSize SmallestClientSize() const;
    // The client size at which `MoveChildren` gives the recorded child at least `room` (0: any
    // size across or down); never more than the recorded size across or down.
    PixelSize ClientSizeGiving(const Window& child, PixelSize room) const;
    const ChildEntry& EntryById(int id) const;
    // Shows the children of the page and hides those of the other pages.
    void ShowPage(int page);
};

// Pages of controls laid over each other: each page is the set of controls inside one frame
// control, and every page is moved onto the first page's frame.
class PagedLayout : public SkinLayout {
public:
    int firstFrame = 0;
    OneBasedList<int> frames;

    void Attach(Window* window, int firstFrameId);
    void AddPage(int frameId);
    void ArrangePages();

private:
    void AssignPages();
    void FitClientToPages(const Rect& first);
};

#pragma once

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"
#include "ui/canvas/ButtonItem.h"
#include "ui/canvas/IntPairList.h"
#include "ui/draw/CellPainter.h"

// Drawn buttons living inside another custom-drawn window. The owner passes its paint and
// mouse events on; the items draw themselves and append {event code, item id} pairs to the
// queue, which the owner reads and empties after each call (the bar never empties it).
class ButtonBar {
public:
    OneBasedList<ButtonItem> items;
    IntPairList queue;
    CellPainter* owner = nullptr;  // the owner's painter, set by Draw
    Point mouse;

    // Each returns the number of items.
    int Draw(CellPainter& ownerPainter);
    int OnLButtonDown(const Point& p);
    int OnLButtonUp(const Point& p);
    int OnMouseMove(const Point& p);
    // Lets go of held buttons (for example after a modal dialog).
    int Reset();
    int Dispatch(int event, bool layout = false);

    // The first item with the id, else the default item (changing that one changes nothing).
    ButtonItem& FindItem(int id);
};

using ButtonBarList = OneBasedList<ButtonBar>;

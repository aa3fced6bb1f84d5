/*
 * Sends every event through one loop over the items. The mouse entry points first store the
 * position in the bar, where the items read it through a pointer, and a draw also gives each item
 * its own part of the owner's painter.
 */
#include "ui/canvas/ButtonBar.h"

int ButtonBar::Draw(CellPainter& ownerPainter)
{
    owner = &ownerPainter;
    return Dispatch(ButtonItem::kDraw, true);
}

int ButtonBar::OnLButtonDown(const Point& p)
{
    mouse = p;
    return Dispatch(ButtonItem::kButtonDown);
}

int ButtonBar::OnLButtonUp(const Point& p)
{
    mouse = p;
    return Dispatch(ButtonItem::kButtonUp);
}

int ButtonBar::OnMouseMove(const Point& p)
{
    mouse = p;
    return Dispatch(ButtonItem::kMouseMove);
}

int ButtonBar::Reset()
{
    return Dispatch(ButtonItem::kReset);
}

int ButtonBar::Dispatch(int event, bool layout)
{
    for (ButtonItem& item : items) {
        if (layout && owner != nullptr) {
            item.painter = owner->SubRect(item.rect);
        }
        // Set again at each event, because items copied from another bar would still point at that
        // bar's mouse.
        item.mouse = &mouse;
        item.Behave(event, queue);
    }
    return items.GetCount();
}

ButtonItem& ButtonBar::FindItem(int id)
{
    for (int i = 1; i <= items.GetCount(); ++i) {
        if (items[i].id == id) {
            return items[i];
        }
    }
    return items[0];
}

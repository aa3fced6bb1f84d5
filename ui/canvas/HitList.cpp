/*
 * Searches the rectangles in the order they were added, so where two overlap the earlier one wins.
 */
#include "ui/canvas/HitList.h"

HitEntry::HitEntry()
{
    rect.SetEmpty();
}

void HitList::AddEntry(const Rect& rect, int value)
{
    HitEntry entry;
    entry.rect = rect;
    entry.value = value;
    Add(entry);
}

int HitList::IndexAt(const Point& p) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i).rect.ContainsPoint(p)) {
            return i;
        }
    }
    return 0;
}

/*
 * Tests the rectangles in list order, so an earlier item wins an overlap.
 */
#include "games/problemgame/GameMenuItem.h"

int GameMenuItemList::HitTest(const Point& point) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if ((*this)[i].rect.ContainsPoint(point)) {
            return i;
        }
    }
    return 0;
}

#pragma once

#include <cstdint>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"

struct HitEntry {
    Rect rect;
    int32_t value = 0;

    HitEntry();
};

// Rectangles with a value each, for telling what lies under the mouse.
class HitList : public OneBasedList<HitEntry> {
public:
    void AddEntry(const Rect& rect, int value);
    // Index of the first entry whose rectangle holds the point (edges included); 0 when none.
    int IndexAt(const Point& p) const;
};

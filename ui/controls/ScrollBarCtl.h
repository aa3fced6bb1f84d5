#pragma once

#include <cstdint>

#include "foundation/containers/Rect.h"
#include "platform/windows/Controls.h"
#include "ui/controls/FixedGrid.h"

// A scroll bar whose range is a count of items and a page, with positions 1..n.
class ScrollBarCtl : public ScrollBarControl {
public:
    // Storage of the range: the area's height is the item count, the cell height the page.
    FixedGrid range;
    uint8_t created = 0;

    // Once: creates the bar with the range 1..10 at position 1; later calls do nothing.
    void CreateVertical(Window* parent, int id, const Rect& rect);
    void CreateHorizontal(Window* parent, int id, const Rect& rect);
    void Show(bool show);
    void SetPosition(int position);
    void Configure(int position, int first, int last, int page);

private:
    void CreateBar(Window* parent, int id, const Rect& rect, uint32_t kind);
};

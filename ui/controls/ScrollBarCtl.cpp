/*
 * Translates a 1-based position and an item count into the 0-based range of a scroll bar. A range
 * configured before the bar is created is stored, but reaches the bar only with a later
 * SetPosition.
 */
#include "ui/controls/ScrollBarCtl.h"

void ScrollBarCtl::CreateBar(Window* parent, int id, const Rect& rect, uint32_t kind)
{
    if (created) {
        return;
    }
    Window::Create(parent, id, PixelRect{rect.left, rect.top, rect.right, rect.bottom},
                   Style::Child | Style::Visible | kind);
    SetScrollInfo(ScrollInfo{1, 10, 0, 1});
    created = 1;
}

void ScrollBarCtl::CreateVertical(Window* parent, int id, const Rect& rect)
{
    CreateBar(parent, id, rect, Style::SbVert);
}

void ScrollBarCtl::CreateHorizontal(Window* parent, int id, const Rect& rect)
{
    CreateBar(parent, id, rect, Style::SbHorz);
}

void ScrollBarCtl::Show(bool show)
{
    if (created) {
        Window::Show(show);
    }
}

void ScrollBarCtl::SetPosition(int position)
{
    if (!created) {
        return;
    }
    // With 50 items, a page of 10 and position 1 the bar gets range 0..49 and position 0.
    const int count = range.area.Height();
    SetScrollInfo(ScrollInfo{0, count - 1, range.cellSize.y, position - 1}, true);
}

void ScrollBarCtl::Configure(int position, int first, int last, int page)
{
    // The range must be stored first, because SetPosition reads the count and page from it.
    range.SetColumn(last - first + 1, page);
    SetPosition(position);
}

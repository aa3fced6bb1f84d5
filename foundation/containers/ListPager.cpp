/*
 * Works out which stretch of a list is on the page and fits the page start, cursor and selection
 * to the item count. SetCursor snaps the page to fixed boundaries, whereas line steps, SetTop and
 * EnsureVisible can start it between them. The counts are plain fields, so changing them adjusts
 * nothing until one of the clamping methods is called.
 */
#include "foundation/containers/ListPager.h"

int ListPager::Step() const
{
    // A page size of 0 (a window not laid out yet) must not divide by zero.
    return pageSize < 1 ? 1 : pageSize;
}

void ListPager::SetCursor(int item)
{
    if (total > 0 && pageSize != 0) {
        cursor = item < 1 ? 1 : (item > total ? total : item);
        // Pages start at 1, 1 + Step() and so on: with 10 items per page, item 25 gives 10 * (24 /
        // 10) + 1 = 21.
        top = Step() * ((cursor - 1) / Step()) + 1;
        ClampSelection();
    } else {
        top = 1;
        cursor = 0;
    }
}

void ListPager::AlignTop(int item)
{
    top = Step() * ((item - 1) / Step()) + 1;
}

bool ListPager::SetTop(int item)
{
    int clamped = ClampTop(item);
    if (clamped == top) {
        return false;
    }
    top = clamped;
    return true;
}

void ListPager::ScrollPages(int n)
{
    top = ClampTop(top + n * pageSize);
}

bool ListPager::PageUp()
{
    if (!CanPageUp()) {
        return false;
    }
    ScrollPages(-1);
    return true;
}

bool ListPager::PageDown()
{
    if (!CanPageDown()) {
        return false;
    }
    ScrollPages(1);
    return true;
}

bool ListPager::LineUp()
{
    if (top < 2) {
        return false;
    }
    --top;
    return true;
}

bool ListPager::LineDown()
{
    if (top >= total) {
        return false;
    }
    ++top;
    return true;
}

bool ListPager::CanScrollPages(int n) const
{
    int target = top + n * pageSize;
    return target >= 1 && target <= total;
}

bool ListPager::CanPageUp() const
{
    return top > 1;
}

bool ListPager::CanPageDown() const
{
    // False as soon as the last item is on the page: with 25 items, 10 per page, top 15 can still
    // page down but top 16 cannot.
    return total - pageSize >= top;
}

bool ListPager::IsCursorVisible() const
{
    return top <= cursor && cursor <= LastVisible();
}

bool ListPager::IsSelectionEndVisible() const
{
    int end = SelectionEnd();
    return top <= end && end <= LastVisible();
}

void ListPager::SelectVisibleRow(int row)
{
    cursor = top + row - 1;
    if (cursor < 1) {
        cursor = 1;
    }
    if (cursor > total) {
        cursor = total;
    }
}

int ListPager::VisibleRowOfCursor() const
{
    return cursor - top + 1;
}

void ListPager::ClampCursor()
{
    if (cursor < 1) {
        cursor = 1;
    }
    if (cursor > total) {
        cursor = total;
    }
}

void ListPager::ClampSelection()
{
    int end = SelectionEnd();
    if (end < 1) {
        // Only the extent changes, the cursor stays: cursor 5 with extent -6 ends at -2, so 3 is
        // added and the end becomes 1.
        extent += 1 - end;
    } else if (end > total) {
        extent += total - end;
    }
}

void ListPager::EnsureVisible(bool followCursor)
{
    if (top > total) {
        // Falls below 1 when the list is shorter than a page, which is why the lower bound is
        // applied afterwards.
        top = total - pageSize + 1;
    }
    if (top < 1) {
        top = 1;
    }
    if (followCursor) {
        if (cursor < top) {
            top = cursor;
        }
        if (cursor > LastVisible()) {
            top = cursor - pageSize + 1;
        }
    }
}

int ListPager::SelectionEnd() const
{
    return cursor + extent - 1;
}

int ListPager::LastVisible() const
{
    return top + pageSize - 1;
}

int ListPager::PageCount() const
{
    return (total - 1) / Step() + 1;
}

int ListPager::ClampTop(int item) const
{
    if (item < 1) {
        return 1;
    }
    if (item <= total) {
        return item;
    }
    // With top 3, 10 per page and 25 items, an item past the end gives 3 + 10 * (22 / 10) = 23.
    return top + Step() * ((total - top) / Step());
}

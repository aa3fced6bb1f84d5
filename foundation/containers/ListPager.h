#pragma once

// The paging model of a list shown a page at a time: the number of items, the items per page,
// the first item on the page, the current item and the selection extent. Items are 1-based.
// A page size below 1 counts as 1 wherever the page arithmetic divides by it.
class ListPager {
public:
    int total = 1;     // number of items, the last item index
    int pageSize = 1;  // items per page
    int top = 1;       // first item on the page
    int cursor = 1;    // current item
    int extent = 1;    // the selection runs from the cursor to cursor + extent - 1

    // Moves the cursor (clamped to 1..total) and shows its page; on an empty list the cursor
    // becomes 0 and top 1.
    void SetCursor(int item);
    void AlignTop(int item);
    bool SetTop(int item);
    void ScrollPages(int n);
    bool PageUp();
    bool PageDown();
    bool LineUp();
    bool LineDown();
    bool CanScrollPages(int n) const;
    bool CanPageUp() const;
    bool CanPageDown() const;
    bool IsCursorVisible() const;
    bool IsSelectionEndVisible() const;
    void SelectVisibleRow(int row);
    int VisibleRowOfCursor() const;
    void ClampCursor();
    void ClampSelection();
    void EnsureVisible(bool followCursor);
    int SelectionEnd() const;
    int LastVisible() const;
    int PageCount() const;
    // An item beyond the end becomes the start of the last page, counted in whole pages from
    // the current top.
    int ClampTop(int item) const;

private:
    int Step() const;
};

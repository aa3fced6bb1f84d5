#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "markup/MarkupElementList.h"

// One visited page: the file it belongs to (empty for an in-memory text) and its elements,
// with the page element itself as the list's pageElement.
struct MarkupPage {
    std::string file;
    MarkupElementList elements;
};

// The pages visited, in order, with the current one. Position 0 means there is none.
class MarkupHistory {
public:
    // Removes every entry after the current one (all of them at position 0).
    void DropForward();
    // Appends an entry after the last and makes it current.
    MarkupPage& Push(const MarkupPage& page);
    // The entry at the position, or an empty default entry.
    const MarkupPage& Current() const;
    void Clear();
    bool CanGoBack() const { return position > 1; }
    bool CanGoForward() const { return position < entries.GetCount(); }

    OneBasedList<MarkupPage> entries;
    int position = 0;
};

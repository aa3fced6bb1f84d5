#pragma once

#include <string>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/OneBasedList.h"

// One row of an outline whose levels can be opened and closed.
struct OutlineItem {
    int level = 0;  // 0 = outermost
    std::string text;
    bool itemFlag = false;  // kept for the control that draws the list
    bool open = false;      // the rows under this one are shown

    void Set(int level, const std::string& text, bool itemFlag, bool open);
};

// The rows of an outline, 1-based; an index outside 1..n yields a level-0 empty row.
class OutlineItemList : public OneBasedList<OutlineItem> {
public:
    // Clears the array, then appends the index of every row not hidden under a closed row.
    void VisibleIndexes(IntArray& visible) const;
    // Whether the row after the index lies deeper than the row itself; false for the last row.
    bool HasChildren(int index) const;
};

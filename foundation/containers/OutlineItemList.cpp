#include "foundation/containers/OutlineItemList.h"

void OutlineItem::Set(int level_, const std::string& text_, bool itemFlag_, bool open_)
{
    level = level_;
    text = text_;
    itemFlag = itemFlag_;
    open = open_;
}

void OutlineItemList::VisibleIndexes(IntArray& visible) const
{
    visible.Clear();
    // A row is visible when it lies no deeper than the limit; a closed row lowers the limit to
    // its own level, so the rows under it stay hidden until one at its level or above comes.
    int limit = 99;
    for (int i = 1; i <= GetCount(); ++i) {
        const OutlineItem& row = (*this)[i];
        if (row.level <= limit) {
            visible.Add(i);
            limit = row.level + (row.open ? 1 : 0);
        }
    }
}

bool OutlineItemList::HasChildren(int index) const
{
    if (index >= GetCount()) {
        return false;
    }
    return (*this)[index + 1].level > (*this)[index].level;
}

/*
 * Keeps the menu's groups as a flat list in outline order, where the levels alone tell which
 * groups lie under which. BuildStandardGroups has to run before AddRecord, since it empties the
 * list together with the records already filed.
 */
#include "app/lifedeath/LifeDeathMenuItemList.h"

#include "model/info/Classification.h"

LifeDeathMenuItem& LifeDeathMenuItemList::Append()
{
    Add(LifeDeathMenuItem());
    return (*this)[GetCount()];
}

bool LifeDeathMenuItemList::AddRecord(const Classification& classification, int position)
{
    bool added = false;
    // The loop does not stop at a match: a record marked both corner and side enters both groups.
    for (int i = 1; i <= GetCount(); ++i) {
        if ((*this)[i].Matches(classification)) {
            (*this)[i].records.Add(position);
            added = true;
        }
    }
    return added;
}

int LifeDeathMenuItemList::CountWithChildren(int item) const
{
    if (!IsValidIndex(item)) {
        return 0;
    }
    const int level = (*this)[item].level;
    int count = (*this)[item].records.GetCount();
    // The first group at the same level or above ends the subtree. For item 2 (level 1) the three
    // level 2 groups are added and the next level 1 group stops the loop.
    for (int i = item + 1; i <= GetCount() && (*this)[i].level > level; ++i) {
        count += (*this)[i].records.GetCount();
    }
    return count;
}

void LifeDeathMenuItemList::BuildStandardGroups()
{
    struct Group {
        int level;
        const char* name;
        bool expanded;
        bool collects;
        int test;
    };
    static const Group kGroups[] = {
        {0, "死活Menu", true, false, LifeDeathMenuItem::kNoTest},
        {1, "位置分類", true, false, LifeDeathMenuItem::kNoTest},
        {2, "隅", false, true, LifeDeathMenuItem::kCorner},
        {2, "辺", false, true, LifeDeathMenuItem::kSide},
        {2, "中", false, true, LifeDeathMenuItem::kCentre},
        {1, "形状分類", true, false, LifeDeathMenuItem::kNoTest},
    };
    Clear();
    for (const Group& group : kGroups) {
        LifeDeathMenuItem& item = Append();
        item.Set(group.level, group.name, group.expanded, group.collects);
        if (group.test != LifeDeathMenuItem::kNoTest) {
            item.SetTest(group.test);
        }
    }
}

#pragma once

#include "app/lifedeath/LifeDeathMenuItem.h"
#include "foundation/containers/OneBasedList.h"

// The groups of the life-and-death menu, 1-based; a number outside 1..n gives an empty group.
class LifeDeathMenuItemList : public OneBasedList<LifeDeathMenuItem> {
public:
    // Appends an empty group and returns it.
    LifeDeathMenuItem& Append();
    // Adds the position to every group that matches the classification; true when one did.
    bool AddRecord(const Classification& classification, int position);
    // The group's records plus those of the deeper groups that follow it up to the next
    // group at its level or above (a record in two groups counts twice).
    int CountWithChildren(int item) const;
    // The fixed groups: "死活Menu", "位置分類" with "隅", "辺", "中", and "形状分類".
    void BuildStandardGroups();
};

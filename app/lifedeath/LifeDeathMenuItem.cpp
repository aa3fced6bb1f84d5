/*
 * Describes one menu group and tests whether a classification belongs to it. Set resets the test,
 * so SetTest has to follow it.
 */
#include "app/lifedeath/LifeDeathMenuItem.h"

#include "model/info/Classification.h"

void LifeDeathMenuItem::Set(int newLevel, const std::string& newName, bool newExpanded,
                            bool newCollects)
{
    level = newLevel;
    name = newName;
    expanded = newExpanded ? 1 : 0;
    collects = newCollects ? 1 : 0;
    test = kNoTest;
}

bool LifeDeathMenuItem::Matches(const Classification& classification) const
{
    // Checked first, because a heading has no test and would otherwise match everything.
    if (!collects) {
        return false;
    }
    switch (test) {
        case kCorner:
            return classification.corner;
        case kSide:
            return classification.side;
        case kCentre:
            return classification.centre;
        default:
            return true;
    }
}

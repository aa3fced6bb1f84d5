#pragma once

#include "model/record/GameRecord.h"
#include "model/rules/StoneColor.h"
#include "model/search/SearchCondition.h"

// The pattern the collection tests search for: black on the 4-4 point and white on the 3-3
// point of a corner, the rest of its 4 x 4 empty, in any of the eight orientations.
namespace cornerpattern {

inline void SetInvasion(SearchCondition& condition)
{
    condition.conditionOn = true;
    condition.patternTest = true;
    condition.oneOrientationOnly = false;
    condition.moveLimit = 100000;
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            condition.patternArea.Set(x, y, 1);
        }
    }
    condition.pattern[IntBoard::CellAt(4, 4)] = StoneColor::kBlack;
    condition.pattern[IntBoard::CellAt(3, 3)] = StoneColor::kWhite;
}

// Whether some image of the pattern matches, each replayed on its own (the oracle).
inline bool ByEachImage(const SearchCondition& condition, const GameRecord& record)
{
    for (int s = 1; s <= 8; ++s) {
        if (condition.MatchPatternAt(record, s)) {
            return true;
        }
    }
    return false;
}

}  // namespace cornerpattern

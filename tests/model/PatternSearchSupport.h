#pragma once

#include <vector>

#include "model/record/GameRecord.h"
#include "model/rules/Move.h"
#include "model/search/SearchCondition.h"

// What the tests of the pattern search share: areas and the answer of the per-image replay.
namespace patternsearch {

inline std::vector<Move> Rectangle(int x1, int y1, int x2, int y2)
{
    std::vector<Move> points;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            points.push_back(Move::At(x, y));
        }
    }
    return points;
}

// The answer of the per-image replays, one after another.
inline bool ByEachImage(const SearchCondition& condition, const GameRecord& record)
{
    int images = condition.oneOrientationOnly ? 1 : 8;
    for (int s = 1; s <= images; ++s) {
        if (condition.MatchPatternAt(record, s)) {
            return true;
        }
    }
    return false;
}

}  // namespace patternsearch

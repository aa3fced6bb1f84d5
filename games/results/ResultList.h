#pragma once

#include "foundation/containers/OneBasedList.h"
#include "games/results/ResultRecord.h"

// A top list of results, best first.
class ResultList : public OneBasedList<ResultRecord> {
public:
    // The 1-based place a new result takes: before the first entry with a lower score, or an
    // equal score and a longer time; after entries equal in both. When it passes none, the
    // place after the last while the list is below the capacity, else 0 (not ranked).
    int RankOf(double score, int time, int capacity) const;
    // Drops entries past the capacity.
    void CutTo(int capacity);
};

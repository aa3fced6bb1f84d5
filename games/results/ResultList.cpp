/*
 * Finds a new result's place by scanning from the best entry down, and trims from the worst.
 */
#include "games/results/ResultList.h"

int ResultList::RankOf(double score, int time, int capacity) const
{
    for (int k = 1; k <= GetCount(); ++k) {
        const ResultRecord& entry = (*this)[k];
        if (entry.score < score || (entry.score == score && entry.time > time)) {
            // With capacity 50, beating only entry 51 still gives 0.
            return k <= capacity ? k : 0;
        }
    }
    return GetCount() < capacity ? GetCount() + 1 : 0;
}

void ResultList::CutTo(int capacity)
{
    while (GetCount() > capacity && GetCount() > 0) {
        RemoveAt(GetCount());
    }
}

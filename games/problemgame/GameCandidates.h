#pragma once

#include "foundation/containers/IntArray.h"

class CollectionDocument;

// What the games can pose from a collection, read in one pass over its records: the problems
// (records with content, `GameRecord::HasContent`) with their positions, and the number of
// game records. The selection dialog enables the kinds by these counts and hands the positions
// to the game it runs, so that the game need not read every record again.
struct GameCandidates {
    // The 1-based positions of the records with content, in collection order.
    IntArray problemPositions;
    int gameRecords = 0;

    int Problems() const { return problemPositions.GetCount(); }

    // An empty result for no document.
    static GameCandidates Of(const CollectionDocument* document);
};

#pragma once

#include "model/rules/BoardSize.h"
#include "model/rules/ByteBoard.h"

class PointTable;

// Flood fills over a position's points with which dead groups are marked for counting.
class TerritoryMarker {
public:
    // Set by the owner before use.
    PointTable* points = nullptr;
    BoardSize size;
    ByteBoard marked;
    ByteBoard visited;

    // Marks every stone of the colour at (x, y) that can be reached from it through empty
    // points and stones of that colour; from an empty point, nothing.
    void MarkRegion(int x, int y);
    // Marks the groups of the colour (empty regions for 0) that touch the marked stones.
    void MarkAroundGroups(int colour);
    // Every marked point inside the size gets the dead byte.
    void Apply(int value);

private:
    bool Inside(int x, int y) const;
    int StoneAt(int x, int y) const;
    // From (x, y) over the unvisited points inside the size: `enter(x, y)` takes a point and
    // says whether the walk goes on to its neighbours.
    template <typename Enter>
    void Walk(int x, int y, Enter enter);
    void FillRegion(int x, int y, int colour);
    void FillGroup(int x, int y, int colour);
};

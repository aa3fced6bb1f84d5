#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"

class Position;

// One point of the territory grid. Colours: 0 empty, 1 black, 2 white, 4 off the board.
struct TerritoryCell {
    // The stone as loaded.
    int stone = 0;
    // The stone the analysis sees: 0 where a stone is marked dead.
    int workStone = 0;
    int component = 0;
    // The unit of the cell's component; 0 for empty cells.
    int unit = 0;
    // As loaded; after an automatic count, the engine's verdict.
    uint8_t deadMark = 0;
    int blackInfluence = 0;
    int whiteInfluence = 0;
    // An empty point whose diagonals are held by the weaker side: no territory.
    uint8_t excluded = 0;
    // An empty point of a region nobody owns (dame).
    uint8_t neutral = 0;
    // 1 black territory, 2 white territory, 0 none.
    int owner = 0;
};

// One connected set of cells with equal work stone: an empty region (colour 0) or a chain.
struct TerritoryComponent {
    int colour = 0;
    int size = 0;
    // Distinct empty cells next to it; 0 for an empty region.
    int liberties = 0;
    int blackInfluence = 0;
    int whiteInfluence = 0;
    // Its cells in labelling order.
    PointList points;
    // Numbers of the components next to it, ascending, each once.
    IntArray neighbours;
    // The cells next to it that belong to other components, each once.
    PointList boundary;
    uint8_t eyeRegion = 0;
    uint8_t wideEyeRegion = 0;
    // For a chain: how many neighbours are eye regions.
    int adjacentEyes = 0;
    int unit = 0;
};

// Chains of one colour joined through empty regions in which the other colour has no influence.
struct TerritoryUnit {
    int colour = 0;
    IntArray chains;
    // Every component next to one of its chains, ascending.
    IntArray adjacentComponents;
    // Units next to it directly or across a shared empty region, ascending.
    IntArray adjacentUnits;
    int stones = 0;
    // Summed over the chains: a liberty shared by two chains counts twice.
    int liberties = 0;
    int eyeRegions = 0;
    int largestEyeRegion = 0;
    bool hasWideEyeRegion = false;
    uint8_t alive = 0;
    uint8_t dead = 0;
    // What made the unit dead (one of the kDead* causes); 0 while it is not.
    uint8_t deadBy = 0;

    // Captured: a stone in atari, or only enemies around it, all alive or all with more
    // liberties.
    static constexpr uint8_t kDeadCaptured = 1;
    // Few liberties against a strong enemy, with no region leaning its way.
    static constexpr uint8_t kDeadWeak = 2;
    // Spread from a dead unit of its colour across a shared empty region.
    static constexpr uint8_t kDeadBySpreading = 3;

    // Alive by its own eye regions, whatever its neighbours are: such a unit is never dead.
    bool LivesByItsEyes() const
    {
        return hasWideEyeRegion || eyeRegions > 1 || largestEyeRegion > 6;
    }
};

// Black and white counted together.
struct ColourCounts {
    int black = 0;
    int white = 0;

    bool operator==(const ColourCounts&) const = default;
};

// Estimates the score of a finished game: finds dead stones, assigns empty points to black,
// white or nobody, and counts. Nothing here knows the rules of capture: the count rests on
// stone influence, regions, units of chains and a few fixed life-and-death thresholds, all in
// integers, so the same position always gives the same result.
//
// Use: Init, LoadPosition, then Count (the engine decides the dead stones) or Recount (the
// dead marks as loaded decide alone), then read the cells and the counts.
class TerritoryBoard {
public:
    static constexpr int kLines = 19;

    TerritoryBoard();
    ~TerritoryBoard() { Clear(); }
    TerritoryBoard(const TerritoryBoard&) = default;
    TerritoryBoard& operator=(const TerritoryBoard&) = default;

    // 19 x 19, every cell cleared.
    void Init();
    // Releases the cells, components and units; Init makes the board usable again.
    void Clear();
    // The position's size (each side cut to 19), stones and dead marks.
    void LoadPosition(const Position& position);
    // Loads one point directly: for callers and tests that hold no position.
    void SetPoint(int x, int y, int stone, bool dead);
    void SetSize(int columns, int rows);

    void Count();
    void Recount();

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // The cell, or the off-board cell (stone 4) outside the board size.
    const TerritoryCell& Cell(int x, int y) const;
    const OneBasedList<TerritoryComponent>& Components() const { return components_; }
    const OneBasedList<TerritoryUnit>& Units() const { return units_; }

    int CountValue(int colour) const;
    // Stones of the colour that carry a dead mark.
    int CountMarked(int colour) const;
    // Territory points of the colour.
    int CountOwned(int colour) const;
    int CountRegion(int colour) const { return CountOwned(colour); }
    // Living stones: work stones 1 and 2.
    ColourCounts CountByColour() const;
    // Excluded cells on black's side (white influence below black's) and all others.
    ColourCounts CountExcluded() const;
    ColourCounts CountFalseEyes() const { return CountExcluded(); }
    int CountNeutral() const;
    int CountNeutralPoints() const { return CountNeutral(); }

private:
    TerritoryCell& At(int x, int y);
    bool OnBoard(int x, int y) const { return x >= 1 && x <= columns_ && y >= 1 && y <= rows_; }
    int CountCells(bool (*test)(const TerritoryCell&, int), int colour) const;

    // The steps of a count, in the order they run.
    void CopyStones();
    void RemoveDeadStones();
    void ComputeInfluence();
    void InfluenceAlong(int x, int y, int dx, int dy, TerritoryCell& cell);
    void LabelComponents();
    void FloodFill(int x, int y, int number);
    void CollectComponents(int count);
    void CollectBoundary(TerritoryComponent& component, int number);
    void MarkExcludedPoints();
    bool IsExcluded(int x, int y);
    void MarkEyeRegions();
    void CountAdjacentEyes();
    void BuildUnits();
    void BuildUnit(int unit, int chain);
    void SummariseUnit(int number);
    void JudgeLifeAndDeath();
    void Spread(int number);
    void Judge(int number);
    void SpareWholeColours();
    bool WhollyDead(int colour) const;
    bool TouchesLivingEnemy(const TerritoryUnit& unit) const;
    void MarkDeadStones();
    bool LeansTowards(const TerritoryComponent& region, int colour) const;
    void ReviseExcludedPoints();
    void MarkNeutralPoints();
    void AssignOwners();
    void Analyse(bool withEyes);

    int columns_ = kLines;
    int rows_ = kLines;
    std::vector<TerritoryCell> cells_;
    TerritoryCell offBoard_;
    TerritoryCell scratch_;
    OneBasedList<TerritoryComponent> components_;
    OneBasedList<TerritoryUnit> units_;
    std::vector<int> stamp_;
};

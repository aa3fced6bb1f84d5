/*
 * Estimates the score of a finished game from stone influence and connected regions. LoadPosition
 * or SetPoint fills in stones and dead marks; Count or Recount copies the stones into work stones,
 * empties the marked points, and derives influence, components, units and owners from what is
 * left. Count also judges which stones are dead, while Recount takes the marks as given. The
 * counting methods just read the cells, so results based on work stones, owners or exclusion have
 * meaning only after a count.
 */
#include "model/territory/TerritoryBoard.h"

#include <algorithm>

#include "model/rules/Position.h"
#include "model/rules/StoneColor.h"

TerritoryBoard::TerritoryBoard()
{
    Init();
}

void TerritoryBoard::Init()
{
    columns_ = kLines;
    rows_ = kLines;
    cells_.assign(kLines * kLines, TerritoryCell());
    stamp_.assign(kLines * kLines, 0);
    offBoard_ = TerritoryCell();
    offBoard_.stone = StoneColor::kOffBoard;
    offBoard_.workStone = StoneColor::kOffBoard;
    components_.Clear();
    units_.Clear();
}

void TerritoryBoard::Clear()
{
    // Swapping with an empty vector releases the storage, which clear() would keep.
    std::vector<TerritoryCell>().swap(cells_);
    std::vector<int>().swap(stamp_);
    components_.Clear();
    units_.Clear();
    columns_ = 0;
    rows_ = 0;
}

void TerritoryBoard::SetSize(int columns, int rows)
{
    // After Clear the grid has to be rebuilt before the new size is stored, because Init puts both
    // sides back to 19.
    if (cells_.empty()) {
        Init();
    }
    columns_ = std::clamp(columns, 0, kLines);
    rows_ = std::clamp(rows, 0, kLines);
}

void TerritoryBoard::LoadPosition(const Position& position)
{
    SetSize(position.size.x, position.size.y);
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            const PointCell& point = position.points.CellOf(1, x, y);
            SetPoint(x, y, point.info.stone, point.flags.dead != 0);
        }
    }
}

void TerritoryBoard::SetPoint(int x, int y, int stone, bool dead)
{
    if (!OnBoard(x, y)) {
        return;
    }
    TerritoryCell& cell = At(x, y);
    cell.stone = stone;
    cell.deadMark = dead ? 1 : 0;
}

const TerritoryCell& TerritoryBoard::Cell(int x, int y) const
{
    if (!OnBoard(x, y) || cells_.empty()) {
        return offBoard_;
    }
    // Cells lie column by column with a fixed stride of 19, whatever the board size: (3, 4) is at
    // 2 * 19 + 3 = 41 on a 9 x 9 board too.
    return cells_[(x - 1) * kLines + (y - 1)];
}

TerritoryCell& TerritoryBoard::At(int x, int y)
{
    if (!OnBoard(x, y) || cells_.empty()) {
        // Refilled on every off-board access, so a write through the returned reference never
        // reaches offBoard_, which Cell hands out.
        scratch_ = offBoard_;
        return scratch_;
    }
    return cells_[(x - 1) * kLines + (y - 1)];
}

void TerritoryBoard::Count()
{
    CopyStones();
    Analyse(true);
    JudgeLifeAndDeath();
    JudgeLifeAndDeath();
    SpareWholeColours();
    // Influence, components and units are derived again so that the points are assigned with the
    // stones judged dead taken off.
    Analyse(true);
    ReviseExcludedPoints();
    MarkNeutralPoints();
    AssignOwners();
}

void TerritoryBoard::Recount()
{
    CopyStones();
    Analyse(false);
    MarkNeutralPoints();
    AssignOwners();
}

void TerritoryBoard::Analyse(bool withEyes)
{
    RemoveDeadStones();
    ComputeInfluence();
    LabelComponents();
    MarkExcludedPoints();
    if (withEyes) {
        MarkEyeRegions();
        CountAdjacentEyes();
    }
    BuildUnits();
}

void TerritoryBoard::CopyStones()
{
    for (TerritoryCell& cell : cells_) {
        cell.workStone = cell.stone;
        cell.excluded = 0;
        cell.neutral = 0;
        cell.owner = 0;
    }
}

void TerritoryBoard::RemoveDeadStones()
{
    for (TerritoryCell& cell : cells_) {
        if (cell.deadMark != 0) {
            cell.workStone = 0;
        }
    }
}

// Runs after RemoveDeadStones, so a marked stone neither radiates nor shields. The cell's own
// stone is not counted, and a colour reaches at most 4 * 3 = 12. With black one step to the left
// and white two steps to the left, that line gives black 3 and white nothing.
void TerritoryBoard::ComputeInfluence()
{
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            TerritoryCell& cell = At(x, y);
            cell.blackInfluence = 0;
            cell.whiteInfluence = 0;
            InfluenceAlong(x, y, 0, -1, cell);
            InfluenceAlong(x, y, 0, 1, cell);
            InfluenceAlong(x, y, -1, 0, cell);
            InfluenceAlong(x, y, 1, 0, cell);
        }
    }
}

// A stone radiates 3, 2 and 1 along a line and shields what lies behind it; empty and off-board
// cells neither add nor stop.
void TerritoryBoard::InfluenceAlong(int x, int y, int dx, int dy, TerritoryCell& cell)
{
    for (int distance = 1; distance <= 3; ++distance) {
        int stone = Cell(x + dx * distance, y + dy * distance).workStone;
        if (stone == StoneColor::kBlack) {
            cell.blackInfluence += 4 - distance;
        } else if (stone == StoneColor::kWhite) {
            cell.whiteInfluence += 4 - distance;
        }
        if (StoneColor::IsStone(stone)) {
            return;
        }
    }
}

// The colour travels as an argument because a lambda that captured it could not convert to a plain
// function pointer.
int TerritoryBoard::CountCells(bool (*test)(const TerritoryCell&, int), int colour) const
{
    int count = 0;
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            if (test(Cell(x, y), colour)) {
                ++count;
            }
        }
    }
    return count;
}

int TerritoryBoard::CountValue(int colour) const
{
    return CountCells([](const TerritoryCell& c, int v) { return c.stone == v; }, colour);
}

int TerritoryBoard::CountMarked(int colour) const
{
    return CountCells([](const TerritoryCell& c, int v) { return c.stone == v && c.deadMark != 0; },
                      colour);
}

int TerritoryBoard::CountOwned(int colour) const
{
    return CountCells([](const TerritoryCell& c, int v) { return c.owner == v; }, colour);
}

// Reads work stones, where CountValue reads the loaded ones: after a Recount with 40 black stones,
// 3 of them marked dead, this gives 37 and CountValue 40.
ColourCounts TerritoryBoard::CountByColour() const
{
    auto living = [](const TerritoryCell& c, int v) { return c.workStone == v; };
    return {CountCells(living, StoneColor::kBlack), CountCells(living, StoneColor::kWhite)};
}

ColourCounts TerritoryBoard::CountExcluded() const
{
    auto blackSide = [](const TerritoryCell& c, int) {
        return c.excluded != 0 && c.whiteInfluence < c.blackInfluence;
    };
    // A tie falls to white: an excluded cell with influence 3 against 3 is counted here.
    auto whiteSide = [](const TerritoryCell& c, int) {
        return c.excluded != 0 && !(c.whiteInfluence < c.blackInfluence);
    };
    return {CountCells(blackSide, 0), CountCells(whiteSide, 0)};
}

int TerritoryBoard::CountNeutral() const
{
    return CountCells([](const TerritoryCell& c, int) { return c.neutral != 0; }, 0);
}

// The analysis steps of TerritoryBoard: components, excluded points, eyes, units, life and
// death, and the final assignment of the empty points.

#include <algorithm>
#include <climits>

#include "model/rules/StoneColor.h"
#include "model/territory/TerritoryBoard.h"

namespace {

const int kOrthogonal[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
const int kDiagonal[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// The weaker colour of a region: black when its black influence is the smaller, else white
// (white also on a tie).
int WeakerColour(const TerritoryComponent& region)
{
    return region.blackInfluence < region.whiteInfluence ? StoneColor::kBlack : StoneColor::kWhite;
}

}  // namespace

void TerritoryBoard::LabelComponents()
{
    for (TerritoryCell& cell : cells_) {
        cell.component = 0;
        cell.unit = 0;
    }
    int count = 0;
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            if (At(x, y).component == 0) {
                FloodFill(x, y, ++count);
            }
        }
    }
    CollectComponents(count);
}

void TerritoryBoard::FloodFill(int x, int y, int number)
{
    int colour = At(x, y).workStone;
    std::vector<Point> pending{Point{x, y}};
    At(x, y).component = number;
    while (!pending.empty()) {
        Point p = pending.back();
        pending.pop_back();
        for (const auto& d : kOrthogonal) {
            int nx = p.x + d[0];
            int ny = p.y + d[1];
            if (OnBoard(nx, ny) && At(nx, ny).component == 0 && At(nx, ny).workStone == colour) {
                At(nx, ny).component = number;
                pending.push_back(Point{nx, ny});
            }
        }
    }
}

void TerritoryBoard::CollectComponents(int count)
{
    components_.Assign(count, TerritoryComponent());
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            const TerritoryCell& cell = At(x, y);
            TerritoryComponent& component = components_[cell.component];
            component.colour = cell.workStone;
            component.size += 1;
            component.blackInfluence += cell.blackInfluence;
            component.whiteInfluence += cell.whiteInfluence;
            component.points.Add(Point{x, y});
        }
    }
    for (int number = 1; number <= count; ++number) {
        CollectBoundary(components_[number], number);
    }
}

// The boundary holds the on-board cells of other components next to this one, in the order
// they are first met walking the component's cells; it yields the liberties and neighbours.
void TerritoryBoard::CollectBoundary(TerritoryComponent& component, int number)
{
    for (const Point& p : component.points) {
        for (const auto& d : kOrthogonal) {
            int nx = p.x + d[0];
            int ny = p.y + d[1];
            if (!OnBoard(nx, ny)) {
                continue;
            }
            int index = (nx - 1) * kLines + (ny - 1);
            const TerritoryCell& cell = cells_[index];
            if (cell.component == number || stamp_[index] == number) {
                continue;
            }
            stamp_[index] = number;
            component.boundary.Add(Point{nx, ny});
            if (cell.workStone == 0) {
                component.liberties += 1;
            }
            component.neighbours.InsertSorted(cell.component);
        }
    }
    for (const Point& p : component.boundary) {
        stamp_[(p.x - 1) * kLines + (p.y - 1)] = 0;
    }
}

void TerritoryBoard::MarkExcludedPoints()
{
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            At(x, y).excluded = IsExcluded(x, y) ? 1 : 0;
        }
    }
}

// An empty point is excluded when the weaker side of its region holds none of its orthogonal
// neighbours but at least half of its on-board diagonals.
bool TerritoryBoard::IsExcluded(int x, int y)
{
    const TerritoryCell& cell = At(x, y);
    if (cell.workStone != 0) {
        return false;
    }
    int weaker = WeakerColour(components_[cell.component]);
    for (const auto& d : kOrthogonal) {
        if (Cell(x + d[0], y + d[1]).workStone == weaker) {
            return false;
        }
    }
    int onBoard = 0;
    int held = 0;
    for (const auto& d : kDiagonal) {
        if (!OnBoard(x + d[0], y + d[1])) {
            continue;
        }
        ++onBoard;
        if (components_[At(x + d[0], y + d[1]).component].colour == weaker) {
            ++held;
        }
    }
    return 2 * held >= onBoard;
}

void TerritoryBoard::MarkEyeRegions()
{
    for (TerritoryComponent& region : components_) {
        if (region.colour != 0 || (region.blackInfluence > 0 && region.whiteInfluence > 0)) {
            continue;
        }
        int countable = region.size;
        int stones = 0;
        for (const Point& p : region.points) {
            const TerritoryCell& cell = At(p.x, p.y);
            countable -= cell.excluded != 0 ? 1 : 0;
            stones += StoneColor::IsStone(cell.stone) ? 1 : 0;
        }
        region.eyeRegion = countable > 0 ? 1 : 0;
        region.wideEyeRegion = (countable > 4 && stones == 0) ? 1 : 0;
    }
}

void TerritoryBoard::CountAdjacentEyes()
{
    for (TerritoryComponent& component : components_) {
        component.adjacentEyes = 0;
        if (component.colour == 0) {
            continue;
        }
        for (int neighbour : component.neighbours) {
            component.adjacentEyes += components_[neighbour].eyeRegion != 0 ? 1 : 0;
        }
    }
}

void TerritoryBoard::BuildUnits()
{
    units_.Clear();
    for (TerritoryComponent& component : components_) {
        component.unit = 0;
    }
    for (int number = 1; number <= components_.GetCount(); ++number) {
        const TerritoryComponent& chain = components_[number];
        if (StoneColor::IsStone(chain.colour) && chain.unit == 0) {
            TerritoryUnit unit;
            unit.colour = chain.colour;
            units_.Add(unit);
            BuildUnit(units_.GetCount(), number);
        }
    }
    for (TerritoryCell& cell : cells_) {
        cell.unit = components_[cell.component].unit;
    }
    for (int number = 1; number <= units_.GetCount(); ++number) {
        SummariseUnit(number);
    }
}

// Joins the chain to the unit and, through every neighbouring empty region in which the other
// colour has no influence, the chains on the far side of it.
void TerritoryBoard::BuildUnit(int unit, int chain)
{
    units_[unit].chains.Add(chain);
    components_[chain].unit = unit;
    bool black = units_[unit].colour == StoneColor::kBlack;
    IntArray neighbours = components_[chain].neighbours;
    for (int number : neighbours) {
        units_[unit].adjacentComponents.InsertSorted(number);
        const TerritoryComponent& region = components_[number];
        int otherInfluence = black ? region.whiteInfluence : region.blackInfluence;
        if (region.colour != 0 || otherInfluence > 0) {
            continue;
        }
        IntArray beyond = region.neighbours;
        for (int next : beyond) {
            if (StoneColor::IsStone(components_[next].colour) && components_[next].unit == 0) {
                BuildUnit(unit, next);
            }
        }
    }
}

void TerritoryBoard::SummariseUnit(int number)
{
    TerritoryUnit& unit = units_[number];
    for (int chain : unit.chains) {
        unit.stones += components_[chain].size;
        unit.liberties += components_[chain].liberties;
    }
    for (int number2 : unit.adjacentComponents) {
        const TerritoryComponent& r = components_[number2];
        if (r.eyeRegion != 0) {
            unit.eyeRegions += 1;
            unit.largestEyeRegion = std::max(unit.largestEyeRegion, r.size);
            unit.hasWideEyeRegion = unit.hasWideEyeRegion || r.wideEyeRegion != 0;
        }
        if (r.unit != 0) {
            unit.adjacentUnits.InsertSorted(r.unit);
            continue;
        }
        for (int chain : r.neighbours) {
            int other = components_[chain].unit;
            if (other != 0 && other != number) {
                unit.adjacentUnits.InsertSorted(other);
            }
        }
    }
    if (unit.LivesByItsEyes()) {
        unit.alive = 1;
    }
}

void TerritoryBoard::JudgeLifeAndDeath()
{
    for (int number = 1; number <= units_.GetCount(); ++number) {
        Spread(number);
    }
    for (int number = 1; number <= units_.GetCount(); ++number) {
        Judge(number);
    }
    for (int number = 1; number <= units_.GetCount(); ++number) {
        Spread(number);
    }
    MarkDeadStones();
}

void TerritoryBoard::MarkDeadStones()
{
    for (TerritoryCell& cell : cells_) {
        if (cell.unit != 0) {
            cell.deadMark = units_[cell.unit].dead;
        }
    }
}

void TerritoryBoard::Spread(int number)
{
    const TerritoryUnit unit = units_[number];
    if (unit.alive == 0 && unit.dead == 0) {
        return;
    }
    for (int other : unit.adjacentUnits) {
        TerritoryUnit& neighbour = units_[other];
        if (neighbour.colour != unit.colour) {
            continue;
        }
        neighbour.alive |= unit.alive;
        // A neighbour is any unit across a shared empty region, dame included, so "dead"
        // would otherwise run from one stone in atari through every group; a unit with eyes
        // of its own stops it.
        if (unit.dead != 0 && neighbour.dead == 0 && !neighbour.LivesByItsEyes()) {
            neighbour.dead = 1;
            neighbour.deadBy = TerritoryUnit::kDeadBySpreading;
        }
    }
}

void TerritoryBoard::Judge(int number)
{
    TerritoryUnit& unit = units_[number];
    if (unit.alive != 0 || unit.dead != 0) {
        return;
    }
    int enemies = 0;
    int aliveEnemies = 0;
    int fewest = INT_MAX;
    int most = 0;
    for (int other : unit.adjacentUnits) {
        const TerritoryUnit& neighbour = units_[other];
        if (neighbour.colour == unit.colour) {
            continue;
        }
        ++enemies;
        aliveEnemies += neighbour.alive != 0 ? 1 : 0;
        fewest = std::min(fewest, neighbour.liberties);
        most = std::max(most, neighbour.liberties);
    }
    int all = unit.adjacentUnits.GetCount();
    if ((unit.stones == 1 && unit.liberties == 1) || aliveEnemies == all ||
        (enemies == all && unit.liberties < fewest)) {
        unit.deadBy = TerritoryUnit::kDeadCaptured;
    } else if (unit.liberties <= 4 && most >= 5 &&
               std::none_of(unit.adjacentComponents.begin(), unit.adjacentComponents.end(),
                            [&](int c) {
                                const TerritoryComponent& region = components_[c];
                                return region.colour == 0 && LeansTowards(region, unit.colour);
                            })) {
        unit.deadBy = TerritoryUnit::kDeadWeak;
    }
    unit.dead = unit.deadBy != 0 ? 1 : 0;
}

// Before the board's groups are closed off, one empty region touches nearly every unit, and
// the verdicts above can then leave no living stone of a colour although the colour plainly
// lives. Where every unit of a colour ended dead, only first-hand evidence keeps a unit dead:
// first the units that died by spreading live again, and if that still leaves none alive,
// also the weak units that no living enemy touches. Units captured outright, and weak units
// next to a living enemy, stay dead, so a colour that really is dead stays so.
void TerritoryBoard::SpareWholeColours()
{
    bool spared = false;
    for (int colour : {StoneColor::kBlack, StoneColor::kWhite}) {
        for (uint8_t cause : {TerritoryUnit::kDeadBySpreading, TerritoryUnit::kDeadWeak}) {
            if (!WhollyDead(colour)) {
                break;
            }
            for (int number = 1; number <= units_.GetCount(); ++number) {
                TerritoryUnit& unit = units_[number];
                const bool firstHand =
                    cause == TerritoryUnit::kDeadWeak && TouchesLivingEnemy(unit);
                if (unit.colour == colour && unit.deadBy == cause && !firstHand) {
                    unit.dead = 0;
                    unit.deadBy = 0;
                    spared = true;
                }
            }
        }
    }
    if (spared) {
        MarkDeadStones();
    }
}

bool TerritoryBoard::TouchesLivingEnemy(const TerritoryUnit& unit) const
{
    return std::any_of(unit.adjacentUnits.begin(), unit.adjacentUnits.end(), [&](int other) {
        return units_[other].colour != unit.colour && units_[other].alive != 0;
    });
}

bool TerritoryBoard::WhollyDead(int colour) const
{
    bool any = false;
    for (const TerritoryUnit& unit : units_) {
        if (unit.colour == colour) {
            if (unit.dead == 0) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

// A region leans towards black when black's influence is the greater, towards white otherwise.
bool TerritoryBoard::LeansTowards(const TerritoryComponent& region, int colour) const
{
    int leaning =
        region.blackInfluence > region.whiteInfluence ? StoneColor::kBlack : StoneColor::kWhite;
    return leaning == colour;
}

// An excluded point whose stronger-side neighbours all belong to chains with an eye next to
// them counts again.
void TerritoryBoard::ReviseExcludedPoints()
{
    for (int x = 1; x <= columns_; ++x) {
        for (int y = 1; y <= rows_; ++y) {
            TerritoryCell& cell = At(x, y);
            if (cell.excluded == 0) {
                continue;
            }
            int side =
                cell.whiteInfluence < cell.blackInfluence ? StoneColor::kBlack : StoneColor::kWhite;
            int seen = 0;
            bool allWithEyes = true;
            for (const auto& d : kOrthogonal) {
                const TerritoryCell& next = Cell(x + d[0], y + d[1]);
                if (next.workStone != side) {
                    continue;
                }
                ++seen;
                allWithEyes = allWithEyes && components_[next.component].adjacentEyes > 0;
            }
            if (seen > 0 && allWithEyes) {
                cell.excluded = 0;
            }
        }
    }
}

// Dame: a region where both colours have influence. A region that neither colour reaches at
// all (an empty board, or one whose stones are all dead) is nobody's either: it is neutral
// too rather than handed to one side on the tie of its two zero sums.
void TerritoryBoard::MarkNeutralPoints()
{
    for (TerritoryCell& cell : cells_) {
        const TerritoryComponent& region = components_[cell.component];
        bool both = region.blackInfluence > 0 && region.whiteInfluence > 0;
        bool neither = region.blackInfluence <= 0 && region.whiteInfluence <= 0;
        cell.neutral = (cell.component != 0 && region.colour == 0 && (both || neither)) ? 1 : 0;
    }
}

void TerritoryBoard::AssignOwners()
{
    for (TerritoryCell& cell : cells_) {
        cell.owner = 0;
        if (cell.component == 0 || cell.excluded != 0 || cell.neutral != 0 || cell.workStone != 0) {
            continue;
        }
        const TerritoryComponent& region = components_[cell.component];
        cell.owner =
            region.whiteInfluence < region.blackInfluence ? StoneColor::kBlack : StoneColor::kWhite;
    }
}

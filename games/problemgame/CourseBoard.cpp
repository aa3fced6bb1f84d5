/*
 * Answers questions about stones by flooding outward from a point over its side neighbours. Chain,
 * Area and EyeSpaces share Flood and differ in the test that admits a neighbour and in the size
 * limit; liberties and captures are worked out from the point lists. No chain is stored: each
 * question reads cells_ afresh, so Set has nothing else to update. Play and Chain check that their
 * point is on the board; At, Set and Area need one that is.
 */
#include "games/problemgame/CourseBoard.h"

#include <algorithm>

namespace {

int Other(int colour)
{
    return colour == 1 ? 2 : 1;
}

bool SameColour(int cell, int colour)
{
    return cell == colour;
}

bool NotEnemy(int cell, int colour)
{
    return cell != Other(colour);
}

}  // namespace

bool CourseBoard::OnBoard(const Point& p)
{
    return p.x >= 1 && p.x <= kSize && p.y >= 1 && p.y <= kSize;
}

CourseBoard::Points CourseBoard::Neighbours(const Point& p)
{
    Points around;
    for (const Point& n :
         {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}}) {
        // Index does not check its point: (2, 0) would give 18, the cell of (1, 19), so points
        // over the edge must be dropped here.
        if (OnBoard(n)) {
            around.push_back(n);
        }
    }
    return around;
}

bool CourseBoard::Play(const Point& p, int colour)
{
    if (!OnBoard(p) || At(p) != 0 || (colour != 1 && colour != 2)) {
        return false;
    }
    Set(p, colour);
    // The opponent's chains go first, so a stone that fills its own last liberty stays if its
    // capture opens one. A chain met through two neighbours is removed once, as its cells are 0 by
    // the second look.
    for (const Point& n : Neighbours(p)) {
        if (At(n) == Other(colour) && LibertyCount(n) == 0) {
            for (const Point& stone : Chain(n)) {
                Set(stone, 0);
            }
        }
    }
    if (LibertyCount(p) == 0) {
        for (const Point& stone : Chain(p)) {
            Set(stone, 0);
        }
    }
    return true;
}

CourseBoard::Points CourseBoard::Flood(const Point& p, int colour,
                                       bool (*passes)(int cell, int colour), int limit) const
{
    Points reached{p};
    std::array<bool, kSize * kSize> seen{};
    seen[Index(p)] = true;
    // Breadth first: `reached` is also the queue and grows while it is walked, hence the index
    // instead of an iterator. The start point is taken without asking `passes`, and it counts
    // towards the limit.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const Point& n : Neighbours(reached[i])) {
            if (!seen[Index(n)] && passes(At(n), colour)) {
                seen[Index(n)] = true;
                reached.push_back(n);
                if (static_cast<int>(reached.size()) > limit) {
                    return Points();
                }
            }
        }
    }
    return reached;
}

CourseBoard::Points CourseBoard::Chain(const Point& p) const
{
    if (!OnBoard(p) || At(p) == 0) {
        return Points();
    }
    return Flood(p, At(p), SameColour, kSize * kSize);
}

CourseBoard::Points CourseBoard::Liberties(const Points& chain) const
{
    Points liberties;
    for (const Point& stone : chain) {
        for (const Point& n : Neighbours(stone)) {
            // An empty point beside two stones of the chain is one liberty, not two.
            if (At(n) == 0 && !Contains(liberties, n)) {
                liberties.push_back(n);
            }
        }
    }
    return liberties;
}

// The colour must be 1 or 2: Chain gives nothing for an empty point, so 0 would add an empty list
// for each one.
std::vector<CourseBoard::Points> CourseBoard::Chains(int colour) const
{
    std::vector<Points> chains;
    std::array<bool, kSize * kSize> seen{};
    for (int x = 1; x <= kSize; ++x) {
        for (int y = 1; y <= kSize; ++y) {
            const Point p{x, y};
            if (At(p) != colour || seen[Index(p)]) {
                continue;
            }
            chains.push_back(Chain(p));
            for (const Point& stone : chains.back()) {
                seen[Index(stone)] = true;
            }
        }
    }
    return chains;
}

CourseBoard::Points CourseBoard::Area(const Point& p, int colour, int limit) const
{
    return Flood(p, colour, NotEnemy, limit);
}

std::vector<int> CourseBoard::EyeSpaces(const Points& area, int colour) const
{
    std::vector<int> sizes;
    std::array<bool, kSize * kSize> seen{};
    for (const Point& p : area) {
        if (At(p) != 0 || seen[Index(p)]) {
            continue;
        }
        // The region is flooded over the whole board, not just the area, and one enemy neighbour
        // rules it out. A group around two separate single points gives {1, 1}.
        const Points region = Flood(p, 0, SameColour, kSize * kSize);
        bool closed = true;
        for (const Point& q : region) {
            seen[Index(q)] = true;
            for (const Point& n : Neighbours(q)) {
                closed = closed && (At(n) == 0 || At(n) == colour);
            }
        }
        if (closed) {
            sizes.push_back(static_cast<int>(region.size()));
        }
    }
    return sizes;
}

bool CourseBoard::AnyStands(const Points& stones, int colour) const
{
    return std::any_of(stones.begin(), stones.end(),
                       [&](const Point& p) { return At(p) == colour; });
}

bool CourseBoard::AllStand(const Points& stones, int colour) const
{
    // all_of is true for an empty list, so that case is ruled out first.
    return !stones.empty() && std::all_of(stones.begin(), stones.end(),
                                          [&](const Point& p) { return At(p) == colour; });
}

bool CourseBoard::Touches(const Points& a, const Points& b)
{
    for (const Point& p : a) {
        for (const Point& n : Neighbours(p)) {
            if (Contains(b, n)) {
                return true;
            }
        }
    }
    return false;
}

bool CourseBoard::Contains(const Points& points, const Point& p)
{
    return std::find(points.begin(), points.end(), p) != points.end();
}

/*
 * Selects points by flood fill and then writes one dead value to all of them. The owner sets
 * points and size, calls MarkRegion on a stone, may move the selection to the neighbouring groups
 * with MarkAroundGroups, and finishes with Apply. The selection lives in marked between these
 * calls, while visited serves the fills of a single call.
 */
#include "model/territory/TerritoryMarker.h"

#include <utility>
#include <vector>

#include "model/rules/PointTable.h"

namespace {

constexpr int kDx[] = {0, 0, -1, 1};
constexpr int kDy[] = {-1, 1, 0, 0};

}  // namespace

bool TerritoryMarker::Inside(int x, int y) const
{
    return size.ContainsXY(x, y) && x <= BoardSize::kMaxLines && y <= BoardSize::kMaxLines;
}

int TerritoryMarker::StoneAt(int x, int y) const
{
    return points->CellOf(Move::kPoint, x, y).info.stone;
}

// The walk keeps its own stack so that a large empty board cannot exhaust the call stack.
template <typename Enter>
void TerritoryMarker::Walk(int x, int y, Enter enter)
{
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        if (!Inside(px, py) || visited.IsSet(px, py) || !enter(px, py)) {
            continue;
        }
        for (int d = 0; d < 4; ++d) {
            stack.push_back({px + kDx[d], py + kDy[d]});
        }
    }
}

// Empty points carry the fill onward but stay unmarked. With black on (3, 3) and (5, 3) and
// nothing on (4, 3), a black fill marks both stones and merely visits the gap.
void TerritoryMarker::FillRegion(int x, int y, int colour)
{
    Walk(x, y, [&](int px, int py) {
        const int stone = StoneAt(px, py);
        if (stone != 0 && stone != colour) {
            return false;
        }
        if (stone != 0) {
            marked.Set(px, py, 1);
        }
        visited.Set(px, py, 1);
        return true;
    });
}

void TerritoryMarker::FillGroup(int x, int y, int colour)
{
    Walk(x, y, [&](int px, int py) {
        // Set before the colour test, so a refused point is not examined again from another start;
        // this relies on one colour being used until visited is cleared.
        visited.Set(px, py, 1);
        if (StoneAt(px, py) != colour) {
            return false;
        }
        marked.Set(px, py, 1);
        return true;
    });
}

void TerritoryMarker::MarkRegion(int x, int y)
{
    // Cleared before the checks, so a call that selects nothing also drops the earlier selection.
    marked.Fill(0);
    visited.Fill(0);
    if (points == nullptr || !Inside(x, y)) {
        return;
    }
    const int colour = StoneAt(x, y);
    // From an empty point the fill would cross everything and mark nothing.
    if (colour == 0) {
        return;
    }
    FillRegion(x, y, colour);
}

void TerritoryMarker::MarkAroundGroups(int colour)
{
    // The old selection is copied because marked is rebuilt while it is being read; the groups
    // found replace it instead of adding to it.
    const ByteBoard remembered = marked;
    marked.Fill(0);
    visited.Fill(0);
    if (points == nullptr) {
        return;
    }
    for (int x = 1; x <= BoardSize::kMaxLines; ++x) {
        for (int y = 1; y <= BoardSize::kMaxLines; ++y) {
            if (!remembered.IsSet(x, y)) {
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                FillGroup(x + kDx[d], y + kDy[d], colour);
            }
        }
    }
}

// Unmarked points keep their dead flag, and 0 takes the flag off the marked ones. The selection
// stays, so another value can be applied to it.
void TerritoryMarker::Apply(int value)
{
    if (points == nullptr) {
        return;
    }
    for (int x = 1; x <= BoardSize::kMaxLines; ++x) {
        for (int y = 1; y <= BoardSize::kMaxLines; ++y) {
            if (Inside(x, y) && marked.IsSet(x, y)) {
                points->CellOf(Move::kPoint, x, y).flags.dead = static_cast<uint8_t>(value);
            }
        }
    }
}

/*
 * Maps moves to cells of a flat integer array and fills, recolours, transforms or reads out its
 * points. CellAt and CellByIndex both go through CellOf, so whatever names neither a point nor a
 * special move ends at the sentinel cell. A newly made board holds 0 in that cell until Clear
 * runs.
 */
#include "model/rules/IntBoard.h"

#include <algorithm>

#include "model/rules/Orientation.h"
#include "model/rules/SetupStones.h"
#include "model/rules/StoneColor.h"

void IntBoard::Clear()
{
    cells.fill(StoneColor::kEmpty);
    cells[kOffBoard] = StoneColor::kOffBoard;
}

int IntBoard::CellOf(const Move& move)
{
    if (move.IsSpecial()) {
        // Special moves have the same number as index and as cell (pass 362), while a point's cell
        // is its index minus 1.
        return Move::kPassIndex + move.kind - Move::kPass;
    }
    if (move.IsBoardPoint()) {
        return (move.x - 1) * 19 + (move.y - 1);
    }
    return kOffBoard;
}

int IntBoard::CellAt(int x, int y)
{
    // With kind kPoint, the pair (0, 0) reaches the off-board cell and not the pass cell.
    return CellOf(Move{Move::kPoint, x, y});
}

int IntBoard::CellByIndex(int index)
{
    return CellOf(Move::FromIndex(index));
}

int IntBoard::ReplaceValue(int a, int b)
{
    int changed = 0;
    for (int i = 0; i < kPoints; ++i) {
        if (cells[i] == a) {
            cells[i] = b;
            ++changed;
        }
    }
    return changed;
}

namespace {

void PlaceAll(IntBoard& board, const MoveList& list, int colour)
{
    for (int i = 1; i <= list.Count(); ++i) {
        // Special moves give cells 362..364 and are dropped by the same test.
        const int cell = IntBoard::CellOf(list.MoveAt(i));
        // A stone that names no point would overwrite the off-board sentinel.
        if (cell < IntBoard::kPoints) {
            board[cell] = colour;
        }
    }
}

}  // namespace

void IntBoard::FromSetupStones(const SetupStones& stones)
{
    // White goes second, so a point in both lists ends up white.
    PlaceAll(*this, stones.black, StoneColor::kBlack);
    PlaceAll(*this, stones.white, StoneColor::kWhite);
}

void IntBoard::ToSetupStones(SetupStones& stones) const
{
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            stones.Add(ValueAt(x, y), x, y);
        }
    }
}

void IntBoard::TransformFrom(const IntBoard& source, const Orientation& orientation, int n)
{
    // The source must be another board, since targets are written while it is still being read.
    n = std::clamp(n, 0, 19);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Move target = orientation.TransformXY(n, x, y, true);
            if (target.IsBoardPoint()) {
                cells[CellOf(target)] = orientation.TransformColour(source.ValueAt(x, y));
            }
        }
    }
    // Starts at cell 361, so the sentinel is copied along; these cells keep their colours even
    // when the orientation swaps them.
    for (int cell = Move::kPassIndex - 1; cell < kCells; ++cell) {
        cells[cell] = source.cells[cell];
    }
}

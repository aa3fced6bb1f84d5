/*
 * Keeps a selection as flags in a flat array and carries it between forms: through a board
 * symmetry, one step sideways, or to and from a move list. CellAt turns pairs into cell numbers,
 * and pairs off the board share one extra cell. That cell lies outside the loops over the points,
 * so a transform or a shift leaves it as it was.
 */
#include "model/rules/ByteBoard.h"

#include <algorithm>

#include "model/rules/Orientation.h"

int ByteBoard::CellAt(int x, int y)
{
    if (x < 1 || x > 19 || y < 1 || y > 19) {
        return kOffBoard;
    }
    // (1, 1) is cell 0, (1, 19) cell 18, (2, 1) cell 19.
    return (x - 1) * 19 + (y - 1);
}

void ByteBoard::CopyFrom(const ByteBoard& other)
{
    std::copy_n(other.cells.begin(), kOffBoard, cells.begin());
}

void ByteBoard::TransformFrom(const ByteBoard& source, const Orientation& orientation, int n)
{
    // Nothing is cleared first, so flags outside the n x n corner stay; the source must be another
    // board, as it is read while targets are written.
    n = std::clamp(n, 0, 19);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Move target = orientation.TransformXY(n, x, y, true);
            if (target.IsBoardPoint()) {
                cells[CellAt(target.x, target.y)] = source.cells[CellAt(x, y)];
            }
        }
    }
}

void ByteBoard::Shift(int direction)
{
    static constexpr int kDx[] = {0, -1, 1, 0, 0};
    static constexpr int kDy[] = {0, 0, 0, -1, 1};
    if (direction < 1 || direction > 4) {
        return;
    }
    // Shifting right in place would read column 1 for column 2 after column 1 had been set to 0.
    const ByteBoard old = *this;
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            // The cell that moves into (x, y) comes from the opposite side.
            const int fromX = x - kDx[direction];
            const int fromY = y - kDy[direction];
            const bool inside = fromX >= 1 && fromX <= 19 && fromY >= 1 && fromY <= 19;
            cells[CellAt(x, y)] = inside ? old.cells[CellAt(fromX, fromY)] : 0;
        }
    }
}

MoveList ByteBoard::ToMoveList() const
{
    MoveList list;
    for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
            if (IsSet(x, y)) {
                list.Append(x, y);
            }
        }
    }
    return list;
}

void ByteBoard::FromMoveList(const MoveList& list)
{
    Fill(0);
    for (int i = 1; i <= list.Count(); ++i) {
        const Move move = list.MoveAt(i);
        cells[move.IsBoardPoint() ? CellAt(move.x, move.y) : kOffBoard] = 1;
    }
}

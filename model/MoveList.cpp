/*
 * Edits a move list directly in its text of two characters per move. Positions become offsets the
 * same way throughout: move i starts at 2 * (i - 1), so move 3 is characters 4 and 5. Left and
 * From are cases of Mid, and Truncate is a case of DeleteRange. The shifts read each move, test it
 * against the selection and write it back in place.
 */
#include "model/MoveList.h"

#include <algorithm>

#include "model/ByteBoard.h"

Move MoveList::MoveAt(int i) const
{
    Move move;
    if (i >= 1 && i <= Count()) {
        move = Move::FromText(text.substr(2 * (i - 1), 2));
    }
    return move;
}

void MoveList::AppendMove(const Move& move)
{
    text += move.ToChars();
}

void MoveList::Append(int x, int y)
{
    text += Move{Move::kPoint, x, y}.ToChars();
}

void MoveList::AppendAll(const MoveList& other)
{
    for (int i = 1; i <= other.Count(); ++i) {
        AppendMove(other.MoveAt(i));
    }
}

void MoveList::Prepend(const Move& move)
{
    text.insert(0, move.ToChars());
}

void MoveList::SetAt(int i, const Move& move)
{
    if (i >= 1 && i <= Count()) {
        text.replace(2 * (i - 1), 2, move.ToChars());
    }
}

void MoveList::InsertAt(int i, const Move& move)
{
    if (i >= 1 && i <= Count()) {
        text.insert(2 * (i - 1), move.ToChars());
    }
}

void MoveList::DeleteRange(int a, int b)
{
    a = std::max(a, 1);
    b = std::min(b, Count());
    if (a > b) {
        return;
    }
    text.erase(2 * (a - 1), 2 * (b - a + 1));
}

void MoveList::Truncate(int n)
{
    // Truncate(1) empties the list; an n above Count() makes a reversed range, which DeleteRange
    // ignores.
    if (n >= 1) {
        DeleteRange(n, Count());
    }
}

MoveList MoveList::Left(int n) const
{
    return Mid(1, n);
}

MoveList MoveList::From(int i) const
{
    return Mid(i, Count() - std::max(i, 1) + 1);
}

MoveList MoveList::Mid(int i, int n) const
{
    if (i < 1) {
        // Places before move 1 use up part of n: Mid(-1, 5) becomes i = 1 and n = 3.
        n += i - 1;
        i = 1;
    }
    // In a list of ten moves Mid(8, 5) is cut to 3 moves; a start past the end leaves 0 or less
    // and gives an empty list.
    n = std::min(n, Count() - i + 1);
    if (n <= 0) {
        return MoveList();
    }
    return MoveList(text.substr(2 * (i - 1), 2 * n));
}

namespace {

bool TakesPart(const Move& move, const ByteBoard& selection)
{
    // The kind is tested first so that only the coordinates of a point index the board.
    return move.kind == Move::kPoint && selection.cells[selection.CellAt(move.x, move.y)] != 0;
}

bool LeavesBoard(const Move& move, int columns, int rows, int direction)
{
    switch (direction) {
        case 1:
            return move.x <= 1;
        case 2:
            return move.x >= columns;
        case 3:
            return move.y <= 1;
        case 4:
            return move.y >= rows;
        default:
            return false;
    }
}

}  // namespace

bool MoveList::CanShift(const ByteBoard& selection, int count, int n, int direction) const
{
    return CanShift(selection, count, n, n, direction);
}

bool MoveList::CanShift(const ByteBoard& selection, int count, int columns, int rows,
                        int direction) const
{
    for (int i = 1; i <= count; ++i) {
        const Move move = MoveAt(i);
        if (TakesPart(move, selection) && LeavesBoard(move, columns, rows, direction)) {
            return false;
        }
    }
    return true;
}

bool MoveList::Shift(const ByteBoard& selection, int count, int n, int direction)
{
    return Shift(selection, count, n, n, direction);
}

bool MoveList::Shift(const ByteBoard& selection, int count, int columns, int rows, int direction)
{
    // All moves are checked before one is changed, so a refused shift leaves the text as it was.
    if (!CanShift(selection, count, columns, rows, direction)) {
        return false;
    }
    static constexpr int kDx[] = {0, -1, 1, 0, 0};
    static constexpr int kDy[] = {0, 0, 0, -1, 1};
    // CanShift lets other directions through; this keeps them from indexing outside the tables and
    // reports success with nothing moved.
    if (direction < 1 || direction > 4) {
        return true;
    }
    for (int i = 1; i <= count; ++i) {
        Move move = MoveAt(i);
        if (TakesPart(move, selection)) {
            move.x += kDx[direction];
            move.y += kDy[direction];
            SetAt(i, move);
        }
    }
    return true;
}

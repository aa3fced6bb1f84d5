/*
 * Answers legality and plays moves by flood-filling groups on one integer board. IsLegal and Play
 * put the stone down first and then ask HasLiberty about the groups it touches. That runs through
 * MarkGroup and UnmarkGroup, which share groupCells_ and groupSize_, so a second mark before the
 * unmark would lose the first group.
 */
#include "model/rules/RulesBoard.h"

#include "model/rules/StoneColor.h"

namespace {

// Entry 0 is a filler so that directions 1 to 4 index directly; y grows downwards, so up is -1.
constexpr int kDx[] = {0, 0, 1, 0, -1};
constexpr int kDy[] = {0, -1, 0, 1, 0};

}  // namespace

bool RulesBoard::Exists(int x, int y) const
{
    return size.ContainsXY(x, y) && x <= BoardSize::kMaxLines && y <= BoardSize::kMaxLines;
}

bool RulesBoard::IsPlayablePoint(const Move& move) const
{
    return move.kind == Move::kPoint && Exists(move.x, move.y);
}

Move RulesBoard::Neighbour(const Move& point, int direction) const
{
    Move result;
    if (direction < 1 || direction > 4) {
        return result;
    }
    const int x = point.x + kDx[direction];
    const int y = point.y + kDy[direction];
    if (Exists(x, y)) {
        result = Move::At(x, y);
    }
    return result;
}

int RulesBoard::MarkGroup(const Move& point)
{
    groupSize_ = 0;
    if (!point.IsBoardPoint()) {
        return 0;
    }
    const int value = board[IntBoard::CellOf(point)];
    // Depth first, up, right, down, left; the group's cells double as the stack of points
    // still to expand.
    board[IntBoard::CellOf(point)] = kMark;
    groupCells_[groupSize_++] = IntBoard::CellOf(point);
    // The bound grows while the loop runs, as new cells are appended behind those still to expand.
    // A cell is marked when it is appended, so it cannot be appended twice.
    for (int next = 0; next < groupSize_; ++next) {
        const Move current = Move::FromIndex(groupCells_[next] + 1);
        for (int direction = 1; direction <= 4; ++direction) {
            const Move neighbour = Neighbour(current, direction);
            if (neighbour.kind != Move::kNone && board[IntBoard::CellOf(neighbour)] == value) {
                board[IntBoard::CellOf(neighbour)] = kMark;
                groupCells_[groupSize_++] = IntBoard::CellOf(neighbour);
            }
        }
    }
    return groupSize_;
}

void RulesBoard::UnmarkGroup(int value)
{
    for (int i = 0; i < groupSize_; ++i) {
        board[groupCells_[i]] = value;
    }
}

int RulesBoard::GroupSize(const Move& point)
{
    if (!point.IsBoardPoint()) {
        return 0;
    }
    // Read before marking, because MarkGroup overwrites it and UnmarkGroup needs it to restore the
    // group.
    const int value = board[IntBoard::CellOf(point)];
    const int count = MarkGroup(point);
    UnmarkGroup(value);
    return count;
}

int RulesBoard::RemoveGroup(const Move& point)
{
    const int count = MarkGroup(point);
    UnmarkGroup(StoneColor::kEmpty);
    return count;
}

bool RulesBoard::HasLiberty(const Move& point)
{
    if (point.x == 0 || point.y == 0 || !point.IsBoardPoint()) {
        return true;
    }
    const int value = board[IntBoard::CellOf(point)];
    MarkGroup(point);
    bool found = false;
    for (int i = 0; i < groupSize_ && !found; ++i) {
        const Move stone = Move::FromIndex(groupCells_[i] + 1);
        for (int direction = 1; direction <= 4 && !found; ++direction) {
            const Move next = Neighbour(stone, direction);
            found = next.kind != Move::kNone && board[IntBoard::CellOf(next)] == 0;
        }
    }
    // Both outcomes must pass here to restore the stones, which is why the loops end through the
    // flag and not by a return.
    UnmarkGroup(value);
    return found;
}

bool RulesBoard::SpecialIsLegal(int kind) const
{
    switch (kind) {
        case Move::kPass:
            return lastMove.kind != Move::kPass;
        case Move::kSpecial3:
            return lastMove.kind != Move::kSpecial3 && lastMove.kind != Move::kSpecial4;
        case Move::kSpecial4:
            return lastMove.kind == Move::kSpecial3;
        default:
            return false;
    }
}

// Expects the new stone to be on the board already, so that the neighbours' liberties are judged
// with it in place.
bool RulesBoard::CapturesSomething(const Move& move, int colour)
{
    for (int direction = 1; direction <= 4; ++direction) {
        const Move next = Neighbour(move, direction);
        if (next.kind == Move::kNone) {
            continue;
        }
        const int value = board[IntBoard::CellOf(next)];
        if (!StoneColor::IsStone(value) || value == colour || HasLiberty(next)) {
            continue;
        }
        if (GroupSize(next) > 1) {
            return true;
        }
        // A lone stone without liberties counts unless it is the one that has just made a single
        // capture. The loop then goes on, since another neighbour may still be captured.
        if (!(koFlag && next.SamePoint(lastMove))) {
            return true;
        }
    }
    return false;
}

bool RulesBoard::IsLegal(const Move& move, int colour)
{
    if (move.IsSpecial()) {
        return SpecialIsLegal(move.kind);
    }
    if (!IsPlayablePoint(move) || !StoneColor::IsStone(colour)) {
        return false;
    }
    const int cell = IntBoard::CellOf(move);
    if (board[cell] != StoneColor::kEmpty) {
        return false;
    }
    // The stone is placed only for the test. Captures are looked for only when its own group has
    // no liberty, so the ko rule matters only in that case.
    board[cell] = colour;
    const bool legal = HasLiberty(move) || CapturesSomething(move, colour);
    board[cell] = StoneColor::kEmpty;
    return legal;
}

int RulesBoard::Play(const Move& move, int colour)
{
    if (move.IsSpecial()) {
        board[IntBoard::CellOf(move)] = colour;
        return 0;
    }
    if (!IsPlayablePoint(move) || !StoneColor::IsStone(colour)) {
        return 0;
    }
    const int cell = IntBoard::CellOf(move);
    if (StoneColor::IsStone(board[cell])) {
        return 0;
    }
    board[cell] = colour;
    int captured = 0;
    for (int direction = 1; direction <= 4; ++direction) {
        const Move next = Neighbour(move, direction);
        if (next.kind == Move::kNone) {
            continue;
        }
        const int value = board[IntBoard::CellOf(next)];
        if (StoneColor::IsStone(value) && value != colour && !HasLiberty(next)) {
            // Each group is emptied at once, so a group of 5 that touches the stone on two sides
            // adds 5 and not 10: the second side already reads as empty.
            captured += RemoveGroup(next);
        }
    }
    return captured;
}

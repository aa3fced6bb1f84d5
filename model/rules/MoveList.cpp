/*
 * Edits a move sequence directly in its text, where move i occupies characters 2 * (i - 1) and the
 * one after it. Each member that changes the text calls Restamp afterwards, which gives a fresh
 * stamp or 0 for an empty text. Reading goes through Move::FromText and writing through
 * Move::ToChars. A shift first tests the whole selection with CanShift and then rewrites the moves
 * one by one.
 */
#include "model/rules/MoveList.h"

#include <algorithm>
#include <atomic>

#include "model/rules/ByteBoard.h"

namespace {

// Stamps are handed out in blocks, so that a change costs no shared write; every thread takes
// its blocks from the one counter, so no stamp is given twice.
constexpr uint64_t kStampBlock = uint64_t{1} << 16;
// Starts at 1 because stamp 0 is kept for empty lists.
std::atomic<uint64_t> nextStampBlock{1};
thread_local uint64_t nextStamp = 0;
thread_local uint64_t stampBlockEnd = 0;

uint64_t NewStamp()
{
    // Both thread values start at 0, so a thread's first call takes a block: 1..65536 for the
    // first thread, from 65537 for the next.
    if (nextStamp == stampBlockEnd) {
        // Relaxed order is enough: the addition is atomic, and no other data is published through
        // the counter.
        nextStamp = nextStampBlock.fetch_add(kStampBlock, std::memory_order_relaxed);
        stampBlockEnd = nextStamp + kStampBlock;
    }
    return nextStamp++;
}

}  // namespace

MoveList::MoveList(std::string listText) : text_(std::move(listText))
{
    Restamp();
}

MoveList::MoveList(MoveList&& other) noexcept : text_(std::move(other.text_)), stamp_(other.stamp_)
{
    // A moved-from string has an unspecified value, so it is emptied explicitly to agree with
    // stamp 0.
    other.text_.clear();
    other.stamp_ = 0;
}

MoveList& MoveList::operator=(MoveList&& other) noexcept
{
    // Without this test, moving a list onto itself would clear it.
    if (this != &other) {
        text_ = std::move(other.text_);
        stamp_ = other.stamp_;
        other.text_.clear();
        other.stamp_ = 0;
    }
    return *this;
}

void MoveList::Restamp()
{
    stamp_ = text_.empty() ? 0 : NewStamp();
}

void MoveList::SetText(std::string listText)
{
    text_ = std::move(listText);
    Restamp();
}

void MoveList::AppendText(std::string_view characters)
{
    // An odd number of characters leaves half a pair, which the next append completes, shifting
    // the pairing of what follows.
    text_ += characters;
    Restamp();
}

void MoveList::Clear()
{
    text_.clear();
    Restamp();
}

Move MoveList::MoveAt(int i) const
{
    Move move;
    // Without the range check, the empty text behind the last move would read as the pass.
    if (i >= 1 && i <= Count()) {
        move = Move::FromText(text_.substr(2 * (i - 1), 2));
    }
    return move;
}

void MoveList::AppendMove(const Move& move)
{
    text_ += move.ToChars();
    Restamp();
}

void MoveList::Append(int x, int y)
{
    text_ += Move{Move::kPoint, x, y}.ToChars();
    Restamp();
}

void MoveList::AppendAll(const MoveList& other)
{
    // The other list must not be this one, as its Count() is read again each round while this text
    // grows.
    for (int i = 1; i <= other.Count(); ++i) {
        AppendMove(other.MoveAt(i));
    }
}

void MoveList::Prepend(const Move& move)
{
    text_.insert(0, move.ToChars());
    Restamp();
}

void MoveList::SetAt(int i, const Move& move)
{
    if (i >= 1 && i <= Count()) {
        text_.replace(2 * (i - 1), 2, move.ToChars());
        Restamp();
    }
}

void MoveList::InsertAt(int i, const Move& move)
{
    if (i >= 1 && i <= Count()) {
        text_.insert(2 * (i - 1), move.ToChars());
        Restamp();
    }
}

void MoveList::DeleteRange(int a, int b)
{
    a = std::max(a, 1);
    b = std::min(b, Count());
    if (a > b) {
        return;
    }
    // Deleting moves 2..3 erases 4 characters from offset 2. A trailing odd character lies behind
    // the last move and stays.
    text_.erase(2 * (a - 1), 2 * (b - a + 1));
    Restamp();
}

void MoveList::Truncate(int n)
{
    // Truncate(3) on five moves deletes 3..5 and keeps two; an n beyond the end deletes nothing.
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
        // The part before move 1 is cut off: Mid(-1, 4) spans -1..2, so n becomes 2 and moves 1
        // and 2 remain.
        n += i - 1;
        i = 1;
    }
    n = std::min(n, Count() - i + 1);
    if (n <= 0) {
        return MoveList();
    }
    // The part gets its own stamp even when it is the whole list, so comparing it with the source
    // falls back to the text.
    return MoveList(text_.substr(2 * (i - 1), 2 * n));
}

namespace {

bool TakesPart(const Move& move, const ByteBoard& selection)
{
    // The kind is tested first because a special move would look up the off-board cell, which
    // FromMoveList may have set.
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
        // A count beyond the list does no harm: MoveAt gives kind 0 there, which takes no part.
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
    // Testing all moves before changing one means a refused shift leaves the list untouched.
    if (!CanShift(selection, count, columns, rows, direction)) {
        return false;
    }
    static constexpr int kDx[] = {0, -1, 1, 0, 0};
    static constexpr int kDy[] = {0, 0, 0, -1, 1};
    // LeavesBoard is false for other directions, so they get past the test above and must stop
    // before they index the tables.
    if (direction < 1 || direction > 4) {
        return true;
    }
    for (int i = 1; i <= count; ++i) {
        Move move = MoveAt(i);
        // The selection is looked up at the old point and does not move along; ByteBoard::Shift
        // uses the same direction numbers for that.
        if (TakesPart(move, selection)) {
            move.x += kDx[direction];
            move.y += kDy[direction];
            SetAt(i, move);
        }
    }
    return true;
}

// The point table's selection and its exchange with boards, setup stones and texts.
#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/rules/ByteBoard.h"
#include "model/rules/IntBoard.h"
#include "model/rules/PointTable.h"
#include "model/rules/SetupStones.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TypedValue.h"

namespace {

constexpr int kLines = 19;

}  // namespace

void PointTable::SelectionToByteBoard(ByteBoard& board) const
{
    if (CountSelected() == 0) {
        // No selection stands for the whole board here. Passing the filled board back to
        // SelectionFromByteBoard therefore selects every point instead of none.
        board.Fill(1);
        return;
    }
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            board.Set(x, y, CellOf(Move::kPoint, x, y).flags.selected);
        }
    }
}

void PointTable::SelectionFromByteBoard(const ByteBoard& board)
{
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            // The byte need not be 1: CountSelected takes every non-zero value as selected.
            CellOf(Move::kPoint, x, y).flags.selected = board.cells[ByteBoard::CellAt(x, y)];
        }
    }
}

void PointTable::SelectRect(const Rect& rect)
{
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            // Points outside the rectangle are deselected, so this replaces the selection, while
            // SelectTile and SelectSquare only add to it.
            CellOf(Move::kPoint, x, y).flags.selected = rect.Contains(x, y) ? 1 : 0;
        }
    }
}

void PointTable::ClearSelection()
{
    // The loop covers the special and off-board cells as well, the same range that CountSelected
    // counts, so the count is 0 afterwards.
    for (PointCell& cell : cells) {
        cell.flags.selected = 0;
    }
}

void PointTable::SelectTile(const Move& move, int size)
{
    const Point p = move.ToDisplayPair();
    // A size below 1 would divide by zero; a pair off the board has no tile.
    if (size < 1 || p.x < 1 || p.y < 1) {
        return;
    }
    // Integer division finds the tile's first line: with size 5, x = 12 gives 11 / 5 * 5 + 1 = 11,
    // the tile 11 to 15. The tile from 16 would end at 20 and is cut at 19 by the loops.
    const int left = (p.x - 1) / size * size + 1;
    const int top = (p.y - 1) / size * size + 1;
    for (int x = left; x < left + size && x <= kLines; ++x) {
        for (int y = top; y < top + size && y <= kLines; ++y) {
            CellOf(Move::kPoint, x, y).flags.selected = 1;
        }
    }
}

void PointTable::SelectSquare(int x, int y, int r)
{
    // The square is clipped at the edges: x = 2 with r = 3 covers columns 1 to 5. r = 0 selects
    // the point alone, a negative r nothing.
    for (int i = std::max(x - r, 1); i <= std::min(x + r, kLines); ++i) {
        for (int j = std::max(y - r, 1); j <= std::min(y + r, kLines); ++j) {
            CellOf(Move::kPoint, i, j).flags.selected = 1;
        }
    }
}

void PointTable::SelectAroundStones(int r)
{
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            if (CellOf(Move::kPoint, x, y).HasStone(false)) {
                // Squares may overlap freely, since selecting a point twice changes nothing. An
                // earlier selection stays, so call ClearSelection first when it is not wanted.
                SelectSquare(x, y, r);
            }
        }
    }
}

int PointTable::CountSelected() const
{
    int count = 0;
    for (const PointCell& cell : cells) {
        count += cell.flags.selected != 0 ? 1 : 0;
    }
    return count;
}

void PointTable::ToIntBoard(IntBoard& board) const
{
    // Both tables number their cells alike, so raw cell numbers are used here, not linear indexes,
    // which are one higher for points.
    for (int cell = 0; cell < IntBoard::kPoints; ++cell) {
        board[cell] = cells[cell].info.stone;
    }
    for (int cell = IntBoard::kOffBoard + 1; cell < IntBoard::kCells; ++cell) {
        board[cell] = cells[cell].info.stone;
    }
}

void PointTable::FromIntBoard(const IntBoard& board, bool startStone)
{
    for (int cell = 0; cell < IntBoard::kPoints; ++cell) {
        CellInfo& info = cells[cell].info;
        // Only the stone and its start flag are handed over for writing; number, annotation, mark
        // and state bytes stay as they are.
        TypedValue::Init(info.stone, info.startStone, board[cell], startStone);
    }
    for (int cell = IntBoard::kOffBoard + 1; cell < IntBoard::kCells; ++cell) {
        // Special cells take the colour alone and keep their start flag.
        cells[cell].info.stone = board[cell];
    }
}

void PointTable::ToSetupStones(SetupStones& stones) const
{
    stones.Clear();
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            // Every point is passed on, empty ones with colour 0, and played stones are not told
            // apart from start stones.
            stones.Add(CellOf(Move::kPoint, x, y).info.stone, x, y);
        }
    }
}

std::string PointTable::SetupStonesText() const
{
    SetupStones stones;
    ToSetupStones(stones);
    return stones.Save();
}

namespace {

void PlaceList(PointTable& table, const MoveList& list, int colour, bool startStone)
{
    // Move lists count from 1.
    for (int i = 1; i <= list.Count(); ++i) {
        const Move move = list.MoveAt(i);
        // A stone that names no point would land on the off-board or a special cell.
        if (move.IsBoardPoint()) {
            CellInfo& info = table.CellAt(move).info;
            TypedValue::Init(info.stone, info.startStone, colour, startStone);
        }
    }
}

}  // namespace

void PointTable::PlaceSetupStones(const SetupStones& stones, bool clear, bool startStone)
{
    if (clear) {
        // This clears whole cells, so annotations and marks go along with the stones.
        ClearAll();
    }
    PlaceList(*this, stones.black, StoneColor::kBlack, startStone);
    PlaceList(*this, stones.white, StoneColor::kWhite, startStone);
}

void PointTable::LoadCells(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    TaggedFields list(text);
    while (list.HasMore()) {
        const std::string element = list.Next();
        // An element names its point by two base-36 digits; one too short, with another byte
        // there or naming a point off the board names none, and what it holds is lost.
        const auto digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); };
        // The length is tested before the characters are read. "4g" names x = 4, y = 16; capital
        // letters are not accepted as digits.
        PointCell& cell =
            element.size() >= 2 && digit(element[0]) && digit(element[1])
                ? CellAtXY(StrUtil::Base36Value(element[0]), StrUtil::Base36Value(element[1]))
                : cells[kOffBoard];
        // Comparing addresses catches both cases at once: a malformed name, and a pair for which
        // CellAtXY itself fell back to the off-board cell.
        if (&cell == &cells[kOffBoard]) {
            TaggedTextWatch::NoteDamage();
            continue;
        }
        // The cell is not cleared first, so parts that PointCell::Load leaves alone keep their
        // earlier values.
        cell.Load(element.substr(2));
    }
}

std::string PointTable::SaveCells() const
{
    TaggedFields list;
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        const std::string cellText = CellByIndex(index).Save();
        if (!cellText.empty()) {
            // The characters in front are the point name that LoadCells splits off again.
            list.PutText(Move::FromIndex(index).ToChars() + cellText);
        }
    }
    return std::string(list.Text());
}

std::string PointTable::CandidatesText() const
{
    std::string text;
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        if (CellByIndex(index).annotation.IsCandidate()) {
            // Every pair is followed by "_", the last one too; without candidates the text is
            // empty.
            text += Move::FromIndex(index).ToDisplayPair().ToString() + "_";
        }
    }
    return text;
}

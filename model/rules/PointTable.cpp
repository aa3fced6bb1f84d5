/*
 * Runs the whole-board operations on a table of annotated points: clearing, copying, counting, and
 * finding candidates and marks. Most loops go through the linear indexes, so they take in the
 * special moves after the points and keep one fixed order, which decides what "first" and "nth"
 * mean. Stone counts and the used rectangle go by x and y instead and see the points alone.
 * Searches that find nothing return a default Move.
 */
#include "model/rules/PointTable.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/rules/ByteBoard.h"
#include "model/rules/EvalCode.h"
#include "model/rules/IntBoard.h"
#include "model/rules/SetupStones.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TypedValue.h"

namespace {

constexpr int kLines = 19;
constexpr int kLastIndex = Move::kSpecial4Index;

}  // namespace

int PointTable::CellIndexOf(int kind, int x, int y)
{
    // The numbering comes from IntBoard, which lets the board exchange copy cells by the same raw
    // number on both sides.
    return IntBoard::CellOf(Move{kind, x, y});
}

void PointTable::ClearAll()
{
    for (int index = 1; index <= kLastIndex; ++index) {
        CellByIndex(index).Clear();
    }
}

void PointTable::ClearSpecials()
{
    for (int index = Move::kPassIndex; index <= kLastIndex; ++index) {
        CellByIndex(index).Clear();
    }
}

void PointTable::ClearKeepStones()
{
    for (int index = 1; index <= kLastIndex; ++index) {
        PointCell& cell = CellByIndex(index);
        // A special cell that holds the colour of its player counts as having a stone here and is
        // kept too.
        if (cell.HasStone(false)) {
            cell.flags.Clear();
        } else {
            cell.Clear();
        }
    }
}

void PointTable::CopyAnnotated(const PointTable& other, bool all)
{
    for (int index = 1; index <= kLastIndex; ++index) {
        const PointCell& source = other.CellByIndex(index);
        // Without the flag this is an overlay: where the source has no stone, this table keeps its
        // own cell, even one with a stone.
        if (all || source.HasStone(false)) {
            CellByIndex(index) = source;
        }
    }
}

void PointTable::SwapColours()
{
    for (int index = 1; index <= kLastIndex; ++index) {
        // Only the stone changes; colours of marks and all annotations stay.
        StoneColor::Toggle(CellByIndex(index).info.stone);
    }
}

StoneCounts PointTable::CountStones() const
{
    return CountStonesInRect(1, kLines, 1, kLines);
}

StoneCounts PointTable::CountStonesInRect(int y1, int y2, int x1, int x2) const
{
    StoneCounts counts;
    // Bounds are inclusive and clipped to the board: x1 = 18 with x2 = 25 counts columns 18 and
    // 19, and a reversed range counts nothing.
    for (int x = std::max(x1, 1); x <= std::min(x2, kLines); ++x) {
        for (int y = std::max(y1, 1); y <= std::min(y2, kLines); ++y) {
            const int stone = CellOf(Move::kPoint, x, y).info.stone;
            counts.black += stone == StoneColor::kBlack ? 1 : 0;
            counts.white += stone == StoneColor::kWhite ? 1 : 0;
        }
    }
    return counts;
}

void PointTable::ClearCandidates()
{
    for (int index = 1; index <= kLastIndex; ++index) {
        // Labels, link, main-line flag and value stay in the cell, so readers of those fields must
        // test IsCandidate first.
        CellByIndex(index).annotation.type = 0;
    }
}

int PointTable::CountCandidates() const
{
    int count = 0;
    for (int index = 1; index <= kLastIndex; ++index) {
        count += CellByIndex(index).annotation.IsCandidate() ? 1 : 0;
    }
    return count;
}

Move PointTable::NthCandidate(int n) const
{
    int seen = 0;
    for (int index = 1; index <= kLastIndex; ++index) {
        // The counter advances only on a candidate, because && skips it otherwise. n counts from
        // 1; 0, a negative n or one past the last candidate falls through to the default Move.
        if (CellByIndex(index).annotation.IsCandidate() && ++seen == n) {
            return Move::FromIndex(index);
        }
    }
    return Move{};
}

Move PointTable::BestCandidate() const
{
    int best = -1;
    Move bestMove;
    for (int index = 1; index <= kLastIndex; ++index) {
        const CellAnnotation& annotation = CellByIndex(index).annotation;
        if (annotation.IsCandidate() && EvalCode::IsBetterMove(annotation.a.code, best)) {
            // The code and the move must change together, since each later candidate is compared
            // with this code.
            best = annotation.a.code;
            bestMove = Move::FromIndex(index);
        }
    }
    return bestMove;
}

void PointTable::CandidatesWithCode(MoveVector& moves, int code) const
{
    for (int index = 1; index <= kLastIndex; ++index) {
        const CellAnnotation& annotation = CellByIndex(index).annotation;
        if (annotation.IsCandidate() && annotation.a.code == code) {
            // The list is not emptied first, so matches join whatever the caller left in it.
            moves.Add(Move::FromIndex(index));
        }
    }
}

Move PointTable::FirstFlaggedCandidate() const
{
    for (int index = 1; index <= kLastIndex; ++index) {
        const CellAnnotation& annotation = CellByIndex(index).annotation;
        // The flag alone is not enough, because ClearCandidates leaves it set on cells that are no
        // longer candidates.
        if (annotation.IsCandidate() && annotation.mainLine) {
            return Move::FromIndex(index);
        }
    }
    return Move{};
}

void PointTable::ClearMarks()
{
    for (int index = 1; index <= kLastIndex; ++index) {
        CellByIndex(index).mark.Clear();
    }
}

int PointTable::CountMarks() const
{
    int count = 0;
    for (int index = 1; index <= kLastIndex; ++index) {
        count += CellByIndex(index).mark.IsSet() ? 1 : 0;
    }
    return count;
}

Move PointTable::NthMark(int n) const
{
    int seen = 0;
    for (int index = 1; index <= kLastIndex; ++index) {
        if (CellByIndex(index).mark.IsSet() && ++seen == n) {
            return Move::FromIndex(index);
        }
    }
    return Move{};
}

void PointTable::FlagStartStones()
{
    for (int index = 1; index <= kLastIndex; ++index) {
        PointCell& cell = CellByIndex(index);
        if (cell.HasStone(false)) {
            // From here on ToggleSetupStone may also change stones that were played.
            cell.info.startStone = true;
        }
    }
}

Rect PointTable::UsedRect() const
{
    Rect used;
    // The start is inside out, so the first point found sets all four sides. Content at (4, 3) and
    // (16, 17) gives left 4, top 3, right 16, bottom 17.
    used.Set(kLines + 1, kLines + 1, 0, 0);
    for (int x = 1; x <= kLines; ++x) {
        for (int y = 1; y <= kLines; ++y) {
            if (CellOf(Move::kPoint, x, y).HasContent(false)) {
                used.Set(std::min(used.left, x), std::min(used.top, y), std::max(used.right, x),
                         std::max(used.bottom, y));
            }
        }
    }
    // Columns start at 1, so a right side still at 0 means that no point had content.
    if (used.right == 0) {
        used.Set(1, 1, kLines, kLines);
    }
    return used;
}

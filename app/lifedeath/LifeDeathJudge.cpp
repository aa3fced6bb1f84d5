/*
 * Proposes a life-and-death classification from two sources: the stones near the top edge give
 * place, line and length, and the record's variations give the two results. Judge runs both halves
 * on one Classification, which neither half clears first. JudgePlace counts the white stones once,
 * lets JudgeWhere settle the place and ChooseLine the line, and only then picks the length,
 * because its measure depends on the place.
 */
#include "app/lifedeath/LifeDeathJudge.h"

#include <algorithm>

#include "foundation/containers/IntArray.h"
#include "model/record/GameRecord.h"
#include "model/rules/PointTable.h"
#include "model/rules/StoneColor.h"

namespace {

constexpr int kLines = 19;
// Keys up to this one are looked up in the main line, greater ones among the variation nodes.
constexpr int kMainLineKeys = 1000;

bool WhiteAt(const PointTable& points, int x, int y)
{
    return points.CellOf(Move::kPoint, x, y).info.stone == StoneColor::kWhite;
}

int CountWhite(const PointTable& points, int y, int fromX)
{
    int count = 0;
    for (int x = fromX; x <= kLines; ++x) {
        count += WhiteAt(points, x, y) ? 1 : 0;
    }
    return count;
}

int LastWhite(const PointTable& points, int y)
{
    for (int x = 18; x >= 2; --x) {
        if (WhiteAt(points, x, y)) {
            return x;
        }
    }
    return 0;
}

int LongestRun(const PointTable& points, int y)
{
    int longest = 0;
    int run = 0;
    for (int x = 2; x <= 17; ++x) {
        // A gap restarts the run: white on columns 3, 4, 6, 7 and 8 gives 3.
        run = WhiteAt(points, x, y) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

void JudgeWhere(const Rect& used, int last2, Classification& c)
{
    const int x1 = used.left;
    const int y1 = used.top;
    const int x2 = used.right;
    const int y2 = used.bottom;
    if (y1 <= 3) {
        if (x1 <= 2 && x2 < 10) {
            c.corner = true;
        }
        if (x1 >= 3 || (x1 <= 2 && x2 > 10)) {
            c.side = true;
        }
    } else if (x2 > 10) {
        c.side = true;
    }
    if (y1 >= 2 && x1 >= 2 && last2 == 0) {
        c.corner = false;
        c.side = false;
        c.centre = true;
    }
    if (x2 < 8 && y2 < 8) {
        c.corner = true;
        c.side = false;
        c.centre = false;
    }
}

void SetLine(Classification& c, int line, int length)
{
    bool* boxes[] = {&c.line2, &c.line3, &c.line4};
    int* lengths[] = {&c.length2, &c.length3, &c.length4};
    if (line >= 2 && line <= 4) {
        *boxes[line - 2] = true;
        *lengths[line - 2] = length;
    }
}

// The move that leads from the start to the child key: a main-line move or a node's move.
Move MoveToChild(const GameRecord& record, int key)
{
    if (key <= kMainLineKeys) {
        return record.mainLine.MoveAt(key);
    }
    const VariationNode* node = record.NodeForKey(key);
    return node != nullptr ? node->move : Move();
}

}  // namespace

LifeDeathJudge::LineCounts LifeDeathJudge::CountLines(const PointTable& points)
{
    LineCounts counts;
    counts.white[2] = CountWhite(points, 2, 1);
    counts.white[3] = CountWhite(points, 3, 1);
    counts.white[4] = CountWhite(points, 4, 2);
    counts.white[5] = CountWhite(points, 5, 2);
    for (int line = 2; line <= 4; ++line) {
        counts.last[line] = LastWhite(points, line);
        counts.run[line] = LongestRun(points, line);
    }
    return counts;
}

int LifeDeathJudge::ChooseLine(const LineCounts& counts)
{
    // The most white stones; a tie goes to the higher line.
    int line = 2;
    for (int candidate = 3; candidate <= 5; ++candidate) {
        if (counts.white[candidate] >= counts.white[line]) {
            line = candidate;
        }
    }
    if (line < 3 && counts.run[3] >= 2) {
        line = 3;
    }
    if (line < 4 && counts.run[4] >= 2) {
        line = 4;
    }
    return line;
}

void LifeDeathJudge::JudgePlace(const PointTable& points, Classification& c)
{
    const LineCounts counts = CountLines(points);
    JudgeWhere(points.UsedRect(), counts.last[2], c);
    int line = ChooseLine(counts);
    if (c.corner) {
        if (line >= 3 && counts.white[2] >= 3 && counts.white[3] >= 3) {
            line = 0;
        }
        // ChooseLine may return 5, which lies outside last and run, so the range is tested before
        // indexing.
        if (line >= 2 && line <= 4) {
            SetLine(c, line, counts.last[line]);
        }
    }
    // A side is measured by its longest run, a corner by its last white column. If both boxes are
    // set, this length replaces the corner's.
    if (c.side && line >= 2 && line <= 4) {
        SetLine(c, line, counts.run[line]);
    }
}

void LifeDeathJudge::JudgeResults(const GameRecord& record, Classification& c)
{
    const bool blackFirst = record.game.rules.firstPlayer == StoneColor::kBlack;
    IntArray children;
    record.ChildKeys(children, 0);
    int boardMoveKey = 0;
    int passKey = 0;
    for (int i = 1; i <= children.GetCount(); ++i) {
        const Move move = MoveToChild(record, children[i]);
        if (move.kind == Move::kPoint && boardMoveKey == 0) {
            boardMoveKey = children[i];
        } else if (move.kind == Move::kPass && passKey == 0) {
            passKey = children[i];
        }
    }
    // The board move only has to exist, since the query starts at key 0. The pass hands over the
    // turn, so its query starts at the pass and inverts the flag.
    c.blackResult = boardMoveKey != 0 ? record.BestResult(0, blackFirst) : 0;
    c.whiteResult = passKey != 0 ? record.BestResult(passKey, !blackFirst) : 0;
}

void LifeDeathJudge::Judge(const PointTable& points, const GameRecord& record, Classification& c)
{
    JudgePlace(points, c);
    JudgeResults(record, c);
}

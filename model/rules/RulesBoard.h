#pragma once

#include "model/rules/BoardSize.h"
#include "model/rules/IntBoard.h"
#include "model/rules/Move.h"

// The rules of Go applied to one board. Built on the stack for one question or one move: the
// owner loads the board, the board size, the last move and the ko flag first.
//
// A move is legal when it leaves its own group a liberty or captures something, except that it
// may not at once capture back the single stone that has just captured exactly one stone
// (simple ko). The pass may not follow a pass; special move 3 may not follow 3 or 4; special
// move 4 only follows 3. Points beyond the board size do not exist: they are never played on,
// and liberties and neighbours end at the edge of the board size.
class RulesBoard {
public:
    IntBoard board;
    BoardSize size;
    Move lastMove;
    // The last move captured exactly one stone.
    bool koFlag = false;

    RulesBoard() { board.Clear(); }

    // The board is unchanged afterwards.
    bool IsLegal(const Move& move, int colour);
    // Plays without asking about legality and returns the number of stones captured. A point
    // that is occupied or beyond the board changes nothing; the player's own group is never
    // removed. The last move and the ko flag are left to the owner.
    int Play(const Move& move, int colour);

    // Directions 1 up, 2 right, 3 down, 4 left; kind 0 beyond the board size.
    Move Neighbour(const Move& point, int direction) const;
    // Whether the point's group has an empty neighbour; a special pair counts as having one.
    bool HasLiberty(const Move& point);
    int GroupSize(const Move& point);
    // Empties the point's group and returns its size.
    int RemoveGroup(const Move& point);

private:
    static constexpr int kMark = 3;

    // Whether (x, y) exists on this board: inside both the board size and the 19 x 19 storage.
    bool Exists(int x, int y) const;
    bool IsPlayablePoint(const Move& move) const;
    bool SpecialIsLegal(int kind) const;
    // Marks the point's group with kMark, remembers its cells and returns its size (0 for a
    // point off the board).
    int MarkGroup(const Move& point);
    // Gives the cells of the marked group the value.
    void UnmarkGroup(int value);
    // A single-stone capture that is a ko recapture does not count as a capture.
    bool CapturesSomething(const Move& move, int colour);

    int groupCells_[IntBoard::kPoints] = {};
    int groupSize_ = 0;
};

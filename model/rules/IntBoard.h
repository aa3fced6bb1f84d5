#pragma once

#include <array>

#include "foundation/containers/OneBasedList.h"
#include "model/rules/Move.h"

struct Orientation;
struct SetupStones;

// A board of integers on which the rules run: cells 0..360 the points, column by column
// (cell (x - 1) * 19 + (y - 1)); cell 361 the off-board cell that every access for a point
// outside the 19 x 19 board reaches (4 after Clear, never a stone); cells 362..364 the special
// moves, which hold the colour that played them. Values: 0 empty, 1 black, 2 white, and 3 as a
// temporary mark inside one rules operation.
struct IntBoard {
    static constexpr int kPoints = 361;
    static constexpr int kOffBoard = 361;
    static constexpr int kCells = 365;

    std::array<int, kCells> cells{};

    bool operator==(const IntBoard&) const = default;

    void Clear();
    static int CellOf(const Move& move);
    static int CellAt(int x, int y);
    static int CellByIndex(int index);
    int& operator[](int cell) { return cells[cell]; }
    int operator[](int cell) const { return cells[cell]; }
    int ValueAt(int x, int y) const { return cells[CellAt(x, y)]; }

    // On the points, every a becomes b; returns how many changed.
    int ReplaceValue(int a, int b);
    // Black stones then white stones, over what is there; stones off the board are dropped.
    void FromSetupStones(const SetupStones& stones);
    // Appends the stones, column by column; the caller empties the target first.
    void ToSetupStones(SetupStones& stones) const;
    // Points 1..n of the source, mapped forward (colours too); special cells copied.
    void TransformFrom(const IntBoard& source, const Orientation& orientation, int n);
};

using IntBoardList = OneBasedList<IntBoard>;

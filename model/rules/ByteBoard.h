#pragma once

#include <array>
#include <cstdint>

#include "model/rules/MoveList.h"

struct Orientation;

// A board of one-byte flags (0 not set, anything else set) for selections and fills: cells
// 0..360 the points in the order of IntBoard, cell 361 the off-board cell.
struct ByteBoard {
    static constexpr int kCells = 362;
    static constexpr int kOffBoard = 361;

    std::array<uint8_t, kCells> cells{};

    bool operator==(const ByteBoard&) const = default;

    // All cells, the off-board cell too.
    void Fill(uint8_t value) { cells.fill(value); }
    static int CellAt(int x, int y);
    bool IsSet(int x, int y) const { return cells[CellAt(x, y)] != 0; }
    void Set(int x, int y, uint8_t value) { cells[CellAt(x, y)] = value; }
    // The points only.
    void CopyFrom(const ByteBoard& other);
    void TransformFrom(const ByteBoard& source, const Orientation& orientation, int n);
    // One step over all 19 x 19 points: 1 left, 2 right, 3 up, 4 down. What crosses the edge
    // is lost; cells left behind become 0.
    void Shift(int direction);
    // The set points, column by column.
    MoveList ToMoveList() const;
    // Clears, then sets 1 at each move's point.
    void FromMoveList(const MoveList& list);
};

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/rules/BoardSize.h"

// The board the opening search replays a record on: the 19 x 19 points inside a wall, with the
// rules of the rules board as a record's replay needs them. A stone goes only on an empty point
// of the record's board; it takes the opponent groups it leaves without a liberty; a suicide
// stone stays until the opponent takes it.
class ScanBoard {
public:
    static constexpr int kStride = 21;
    static constexpr int kCells = kStride * kStride;
    static constexpr uint8_t kEmpty = 0;
    static constexpr uint8_t kWall = 3;

    static int Index(int x, int y) { return x * kStride + y; }
    // The coordinate of one move-list character: "1".."9" and "a".."j" give 1..19, any other
    // byte 0, which is never a board point.
    static int Coordinate(char c) { return kCoordinates[static_cast<uint8_t>(c)]; }

    // The points of the record's board (each side clamped to 0..19) empty, the rest wall.
    void SetSize(const BoardSize& recordSize);
    // Empties every point that received a stone since the last clear.
    void Clear();
    uint8_t At(int index) const { return board_[index]; }

    // Puts a stone on an empty point without taking anything.
    bool Put(int index, int colour);
    // Puts the stone and takes what it captures (listed in Captured() afterwards); false, with
    // nothing changed, when the point is not an empty point of the board.
    bool Play(int index, int colour);
    const std::vector<int>& Captured() const { return captured_; }

private:
    static constexpr std::array<uint8_t, 256> kCoordinates = [] {
        std::array<uint8_t, 256> value{};
        for (int c = '1'; c <= '9'; ++c) {
            value[c] = static_cast<uint8_t>(c - '0');
        }
        for (int c = 'a'; c <= 'j'; ++c) {
            value[c] = static_cast<uint8_t>(c - 'a' + 10);
        }
        return value;
    }();

    bool TouchesEmpty(int index) const;
    // Whether the group at the index has a liberty; fills group_ with its stones otherwise.
    bool GroupHasLiberty(int index);

    std::array<uint8_t, kCells> board_{};
    std::array<uint32_t, kCells> visited_{};
    uint32_t visitMark_ = 0;
    BoardSize size_{-1, -1};
    std::vector<int> touched_;
    std::vector<int> group_;
    std::vector<int> stack_;
    std::vector<int> captured_;
};

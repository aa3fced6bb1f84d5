#pragma once

#include <string>
#include <string_view>

#include "model/rules/Move.h"

// The number of columns and rows of a board. Storage is always 19 x 19; a smaller board uses
// columns and rows 1..n of it.
struct BoardSize {
    static constexpr int kMaxLines = 19;
    static constexpr int kMinLines = 5;

    int x = kMaxLines;
    int y = kMaxLines;

    bool operator==(const BoardSize&) const = default;

    void Reset() { *this = BoardSize(); }
    bool Is19() const { return x == kMaxLines && y == kMaxLines; }
    // Whether the move's pair lies on this board (its kind is not looked at).
    bool Contains(const Move& move) const { return ContainsXY(move.x, move.y); }
    bool ContainsXY(int px, int py) const { return px >= 1 && px <= x && py >= 1 && py <= y; }
    // Both sides within kMinLines..kMaxLines: what the program makes. A damaged record line
    // can carry any number.
    bool IsValid() const
    {
        return x >= kMinLines && x <= kMaxLines && y >= kMinLines && y <= kMaxLines;
    }
    // Both sides n, clamped to 5..19.
    void SetSquare(int n);
    // "19路盤" for a square board, "19×13の碁盤" for any other.
    std::string JapaneseText() const;

    // Keys "x" and "y", each left out when 0; a missing key reads as 19.
    std::string Save() const;
    void Load(std::string_view text);
};

#pragma once

#include <string>

// The position a point leads to: a position number (0 = no link), the board symmetry (1..8,
// 1 = none) under which it is reached, and whether colours are exchanged on the way.
struct PositionLink {
    int target = 0;
    int symmetry = 1;
    bool colourSwap = false;

    bool operator==(const PositionLink&) const = default;

    void Clear() { *this = PositionLink(); }
    bool IsRotated() const { return symmetry > 1 || colourSwap; }
    // Keys "n", "k", "b"; without a target the symmetry and swap are ignored.
    void Load(const std::string& text);
    // The target in decimal, followed by "k" when the link is rotated.
    std::string Text() const;
    // The form Load reads: "n", "k", "b"; the empty text without a target.
    std::string Save() const;
};

#pragma once

#include <string>
#include <string_view>

#include "model/rules/MoveList.h"

// Stones placed before the first move, with a turn value carried along (0 = none).
// Tagged text: "b" black stones, "w" white stones, "t" the turn; each left out when empty.
struct SetupStones {
    MoveList black;
    MoveList white;
    int turn = 0;

    bool operator==(const SetupStones&) const = default;

    void Clear() { *this = SetupStones(); }
    bool IsEmpty() const { return black.IsEmpty() && white.IsEmpty() && turn == 0; }
    // Colour 1 adds to the black stones, 2 to the white ones; any other colour nothing.
    void Add(int colour, int x, int y);
    // Appends the stones of another setup's text; its turn is not taken.
    void MergeText(const std::string& text);
    int Count() const { return black.Count() + white.Count(); }

    std::string Save() const;
    // A blank text clears.
    void Load(std::string_view text);
};

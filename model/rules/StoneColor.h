#pragma once

#include <string>

// The shared colour values of points and players: 0 empty, 1 black, 2 white; 4 marks the
// off-board cell of a board. Files store these integers as they are.
class StoneColor {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kBlack = 1;
    static constexpr int kWhite = 2;
    static constexpr int kOffBoard = 4;

    // True for black and white, false for anything else (empty, off-board, marks).
    static bool IsStone(int colour) { return colour == kBlack || colour == kWhite; }

    // Exchanges black and white in place; any other value stays. Returns the new value.
    static int Toggle(int& colour)
    {
        if (colour == kBlack) {
            colour = kWhite;
        } else if (colour == kWhite) {
            colour = kBlack;
        }
        return colour;
    }

    // "黒" for black, "白" for white, the empty text for anything else.
    static std::string Name(int colour);
    // `black` for black, `white` for white, 0 for anything else.
    static int Select(int colour, int black, int white)
    {
        if (colour == kBlack) {
            return black;
        }
        return colour == kWhite ? white : 0;
    }
};

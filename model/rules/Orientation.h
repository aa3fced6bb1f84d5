#pragma once

#include <string>

#include "foundation/containers/Rect.h"
#include "model/rules/Move.h"

// One of the eight symmetries of the square board with a colour-exchange flag.
//
// Symmetries, as maps of a stored point (x, y) on n lines to the point where it is displayed:
// 1 identity, 2 mirror in the anti-diagonal, 3 right rotation by 90 degrees, 4 upside down,
// 5 rotation by 180 degrees, 6 mirror in the main diagonal, 7 left rotation by 90 degrees,
// 8 left and right exchanged. 3 and 7 are each other's inverse; every other map is its own.
struct Orientation {
    static constexpr int kIdentity = 1;
    static constexpr int kRotateRight = 3;
    static constexpr int kFlipVertical = 4;
    static constexpr int kRotateLeft = 7;
    static constexpr int kFlipHorizontal = 8;

    int symmetry = kIdentity;
    bool colourSwap = false;

    bool operator==(const Orientation&) const = default;

    void Reset() { *this = Orientation(); }

    // Commands 1 right rotation, 2 left rotation, 3 upside down, 4 left-right; a symmetry
    // outside 1..8 is first taken as 1. Returns the new symmetry.
    int Apply(int command);
    int RotateRight() { return Apply(1); }
    int RotateLeft() { return Apply(2); }
    int FlipVertical() { return Apply(3); }
    int FlipHorizontal() { return Apply(4); }
    // The symmetry that maps a point first by the current one and then by the operation 2..8;
    // anything out of range changes nothing.
    void Compose(int operation);
    // The symmetry of first a and then b (both 1..8); 0 when either is out of range.
    static int Composed(int a, int b);
    // The symmetry that undoes s (1..8).
    static int Inverse(int s);

    void ToggleColourSwap() { colourSwap = !colourSwap; }
    void SwapColoursIf(bool flag)
    {
        if (flag) {
            ToggleColourSwap();
        }
    }
    bool IsTransformed() const { return symmetry > 1 || colourSwap; }

    // Forward maps a stored point to its displayed point, backward a displayed point to the
    // stored one. Special-move pairs (x or y 0) pass unchanged; a pair that leaves the 19 x 19
    // board comes back as kind 0.
    Move TransformXY(int n, int x, int y, bool forward) const;
    Move TransformPoint(int n, const Move& move, bool forward) const;
    int TransformColour(int colour) const;
    // Both corners mapped forward, then normalised; a corner off the board becomes (-1, -1).
    Rect TransformRect(const Rect& rect, int n) const;

    // Rewrites the placeholders "*L", "*R", "*U", "*D" to the directions they are shown in,
    // and, with the colour swap, exchanges 黒/白 and ●/○.
    std::string RewriteDirectionWords(const std::string& text) const;
};

// The direction placeholders as the words the board shows.
class DirectionWords {
public:
    static void ToKanji(std::string& text);
};

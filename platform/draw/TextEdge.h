#pragma once

// Included only by platform/*.cpp, where Qt's headers are.
class QFont;

// A light text over a picture stays readable with a dark edge round its letters: the text is
// drawn first in the edge colour at each of these one-pixel steps from its place, then in its
// own colour at its place. Both are drawn with the sharp font, so that the letters keep their
// own colour whole and the edge stays dark, rather than meeting in a blur of the two.
namespace TextEdge {

struct Step {
    int dx;
    int dy;
};

inline constexpr Step kSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// The font edged letters are drawn with: the same face and size, without smoothing.
QFont Sharp(const QFont& font);

}  // namespace TextEdge

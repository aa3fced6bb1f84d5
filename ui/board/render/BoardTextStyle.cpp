/*
 * Builds the font and placement of a board text; both public factories go through one helper and
 * differ in horizontal alignment and in whether the caller chooses the weight.
 */
#include "ui/board/render/BoardTextStyle.h"

#include <algorithm>

namespace {

BoardTextStyle Make(int width, int height, int weight, Color colour, int horizontal)
{
    BoardTextStyle s;
    s.font.SetDefaults();
    // A font needs at least a pixel; tiny cells still get a (clipped) text.
    s.font.width = std::max(1, width);
    s.font.height = std::max(1, height);
    s.font.weight = weight;
    s.font.color = colour;
    s.placement.Enable();
    // The vertical position comes first, the same for both factories; only the horizontal one
    // varies.
    s.placement.Set(TextPlacement::kCentre, horizontal, TextPlacement::kNarrowed);
    return s;
}

}  // namespace

BoardTextStyle BoardTextStyle::Centred(int width, int height, int weight, Color colour)
{
    return Make(width, height, weight, colour, TextPlacement::kCentre);
}

BoardTextStyle BoardTextStyle::LeftAligned(int width, int height, Color colour)
{
    // Weight 0 is what `PointPainter` passes for its texts that are not bold.
    return Make(width, height, 0, colour, TextPlacement::kLeft);
}

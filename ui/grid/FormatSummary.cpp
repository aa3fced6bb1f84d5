/*
 * Compares formats one part at a time and decides which parts of an edited summary go back into
 * the cells. The decision needs both the current states and format and the copies taken before
 * editing, so those copies must be made before the first change.
 */
#include "ui/grid/FormatSummary.h"

void FormatSummary::SetAll(int state)
{
    for (int i = 1; i <= kStateCount; ++i) {
        states[i] = state;
    }
}

bool FormatSummary::SamePart(const CellFormat& a, const CellFormat& b, int part)
{
    switch (part) {
        case FormatSummary::kFont:
            return a.font.Equals(b.font);
        case FormatSummary::kDirection:
            return a.alignment.direction == b.alignment.direction;
        case FormatSummary::kMode:
            return a.alignment.mode == b.alignment.mode;
        case FormatSummary::kVertical:
            return a.alignment.vertical == b.alignment.vertical;
        case FormatSummary::kHorizontal:
            return a.alignment.horizontal == b.alignment.horizontal;
        case FormatSummary::kPattern:
            return a.pattern.Equals(b.pattern);
        case FormatSummary::kFill:
            return a.fill.Equals(b.fill);
        case FormatSummary::kTop:
            return a.top.Equals(b.top);
        case FormatSummary::kBottom:
            return a.bottom.Equals(b.bottom);
        case FormatSummary::kLeft:
            return a.left.Equals(b.left);
        case FormatSummary::kRight:
            return a.right.Equals(b.right);
        default:
            return true;
    }
}

bool FormatSummary::IsSetPart(int part) const
{
    // With 0 or 2 there is no common value to write, so the cells keep their own.
    if (states[part] != 1) {
        return false;
    }
    // Fills that differed (2) and were then chosen (1) are written without a comparison; with 1
    // both times, only a changed fill is.
    return summarisedStates[part] != 1 || !SamePart(format, summarised, part);
}

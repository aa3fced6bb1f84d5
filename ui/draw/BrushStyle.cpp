/*
 * Resets, defaults and compares a brush description. SetDefaults goes through Clear, so it
 * discards earlier values and leaves an enabled, visible, solid black brush.
 */
#include "ui/draw/BrushStyle.h"

BrushStyle::BrushStyle()
{
    Clear();
}

void BrushStyle::Clear()
{
    enabled = 0;
    visible = 0;
    kind = kSolid;
    hatch = 0;
    color.Set(0, 0, 0);
    spare = 0.0;
}

void BrushStyle::SetDefaults()
{
    Clear();
    enabled = 1;
    visible = 1;
}

bool BrushStyle::Equals(const BrushStyle& other) const
{
    return enabled == other.enabled && visible == other.visible && kind == other.kind &&
           hatch == other.hatch && color == other.color && spare == other.spare;
}

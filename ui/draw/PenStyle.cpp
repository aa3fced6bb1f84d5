/*
 * Sets, resets and compares the values of a pen style. SetDefaults does not go through Clear, so
 * call Clear first when a reused style must not keep its old sub-style and dashes.
 */
#include "ui/draw/PenStyle.h"

PenStyle::PenStyle()
{
    Clear();
}

void PenStyle::Clear()
{
    enabled = 0;
    visible = 0;
    kind = kNone;
    subStyle = 0;
    dashes.Clear();
    width = 0.0;
    color.Set(0, 0, 0);
    spare = 0.0;
}

void PenStyle::SetDefaults()
{
    enabled = 1;
    visible = 1;
    kind = kSolid;
    width = 0.0;
    color.Set(0, 0, 0);
}

bool PenStyle::Equals(const PenStyle& other) const
{
    return enabled == other.enabled && visible == other.visible && kind == other.kind &&
           subStyle == other.subStyle && width == other.width && color == other.color &&
           spare == other.spare;
}

void PenStyle::ClearDashes()
{
    dashes.Clear();
}

void PenStyle::FreeDashes()
{
    dashes = IntArray();
}

/*
 * Resets, defaults and compares a plain fill. SetDefaults writes every field itself, so it needs
 * no Clear first.
 */
#include "ui/draw/FillStyle.h"

FillStyle::FillStyle()
{
    Clear();
}

void FillStyle::Clear()
{
    enabled = 0;
    visible = 0;
    color.Set(0, 0, 0);
    spare = 0.0;
}

void FillStyle::SetDefaults()
{
    enabled = 1;
    visible = 1;
    color.SetButtonFace();
    spare = 0.0;
}

bool FillStyle::Equals(const FillStyle& other) const
{
    return enabled == other.enabled && visible == other.visible && color == other.color &&
           spare == other.spare;
}

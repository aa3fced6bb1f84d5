/*
 * Sets, resets and compares the values of a font style. The presets build on each other: SetSystem
 * starts from SetDefaults, which starts from Clear.
 */
#include "ui/draw/FontStyle.h"

FontStyle::FontStyle()
{
    Clear();
}

void FontStyle::Clear()
{
    enabled = 0;
    visible = 0;
    face.clear();
    weight = 0;
    underline = 0;
    width = 6;
    height = 14;
    color.Set(0, 0, 0);
    spare = 0.0;
}

void FontStyle::SetDefaults()
{
    Clear();
    enabled = 1;
    visible = 1;
}

void FontStyle::SetSystem()
{
    SetDefaults();
    face = "System";
    width = 8;
    height = 16;
}

// Face, underline and the two flags keep their values, so a style that was only cleared stays
// disabled and invisible.
void FontStyle::SetLook(int newWidth, int newHeight, bool bold, Color newColor)
{
    width = newWidth;
    height = newHeight;
    weight = bold ? kBold : 0;
    color = newColor;
}

bool FontStyle::Equals(const FontStyle& other) const
{
    return enabled == other.enabled && visible == other.visible && face == other.face &&
           weight == other.weight && underline == other.underline && width == other.width &&
           height == other.height && color == other.color && spare == other.spare;
}

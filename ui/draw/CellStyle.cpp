/*
 * Switches the five parts of a cell's look on or off together.
 */
#include "ui/draw/CellStyle.h"

void CellStyle::EnableParts(bool penOn, bool fillOn, bool brushOn, bool fontOn, bool placementOn)
{
    pen.enabled = penOn;
    fill.enabled = fillOn;
    brush.enabled = brushOn;
    font.enabled = fontOn;
    placement.enabled = placementOn;
    // Defaults overwrite fields such as the fill colour, so a caller's own values must be set
    // after this call.
    if (penOn) {
        pen.SetDefaults();
    }
    if (fillOn) {
        fill.SetDefaults();
    }
    if (brushOn) {
        brush.SetDefaults();
    }
    if (fontOn) {
        font.SetDefaults();
    }
    if (placementOn) {
        placement.Enable();
    }
}

void CellStyle::SetDefaults()
{
    EnableParts(true, true, true, true, true);
}

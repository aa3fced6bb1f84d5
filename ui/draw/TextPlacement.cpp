/*
 * Lets text placements be layered: one is reset or given codes, and a merge then takes the other's
 * code wherever this one still holds 0.
 */
#include "ui/draw/TextPlacement.h"

#include <initializer_list>

void TextPlacement::Clear()
{
    *this = TextPlacement();
}

void TextPlacement::Enable()
{
    *this = TextPlacement();
    enabled = 1;
}

void TextPlacement::SetCentred()
{
    enabled = 1;
    direction = kHorizontal;
    mode = kWrapped;
    vertical = kCentre;
    horizontal = kCentre;
}

void TextPlacement::Set(int newVertical, int newHorizontal, int newMode)
{
    vertical = newVertical;
    horizontal = newHorizontal;
    mode = newMode;
}

void TextPlacement::MergeMissing(const TextPlacement& other)
{
    if (!other.enabled) {
        return;
    }
    // Codes set while this placement was disabled are overwritten here.
    if (!enabled) {
        *this = other;
    }
    for (auto field : {&TextPlacement::direction, &TextPlacement::mode, &TextPlacement::vertical,
                       &TextPlacement::horizontal}) {
        // kOneLine is 0 too, so a one-line placement takes kWrapped from the other.
        if (this->*field == 0) {
            this->*field = other.*field;
        }
    }
}

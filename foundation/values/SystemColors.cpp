/*
 * Holds the button face colour in one variable the program shares.
 */
#include "foundation/values/SystemColors.h"

namespace {

uint32_t buttonFace = 0x00F0F0F0;

}  // namespace

uint32_t SystemColors::ButtonFace()
{
    return buttonFace;
}

void SystemColors::SetButtonFace(uint32_t value)
{
    buttonFace = value;
}

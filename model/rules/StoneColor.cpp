/*
 * Gives the Japanese character for black or white as text.
 */
#include "model/rules/StoneColor.h"

std::string StoneColor::Name(int colour)
{
    if (colour == kBlack) {
        return "黒";
    }
    return colour == kWhite ? "白" : "";
}

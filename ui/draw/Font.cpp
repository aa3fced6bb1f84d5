/*
 * Creates a font from a size alone; Create takes the height before the width.
 */
#include "ui/draw/Font.h"

bool Font::CreateSjis(int width, int height)
{
    return Create(height, width, FontWeight::DontCare, false, false, std::string());
}

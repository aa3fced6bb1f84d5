/*
 * Picks one of two built-in images by pixel size and builds the caller's bitmap from it, leaving
 * the bitmap untouched for another size.
 */
#include "helpviewer/HelpIcon.h"

#include "platform/draw/GdiObjects.h"

bool HelpIcon::Load(int size, GdiBitmap& picture)
{
    const Image* image = size == kLarge ? &kLargeImage : size == kSmall ? &kSmallImage : nullptr;
    return image != nullptr &&
           picture.CreateFromDib(image->info, image->infoSize, image->bits, image->bitsSize);
}

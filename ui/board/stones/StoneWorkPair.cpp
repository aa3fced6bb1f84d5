/*
 * The black mask's width stands for all four bitmaps.
 */
#include "ui/board/stones/StoneWorkPair.h"

int StoneWorkPair::Capacity() const
{
    if (!black.first.IsCreated()) {
        return 0;
    }
    return black.first.Bitmap().Size().cx;
}

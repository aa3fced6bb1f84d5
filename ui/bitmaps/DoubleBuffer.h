#pragma once

#include "ui/bitmaps/OffscreenBitmap.h"

// Two offscreen pictures of the same size.
struct DoubleBuffer {
    OffscreenBitmap first;
    OffscreenBitmap second;

    void Create(const DeviceContext* reference, int width, int height)
    {
        first.Create(reference, width, height);
        second.Create(reference, width, height);
    }
};

#pragma once

#include "foundation/values/Color.h"
#include "platform/draw/GdiObjects.h"

class OffscreenBitmap;

// A window region made from the pixels of a picture that differ from a transparent colour.
class Region {
public:
    // Rectangles are handed to the region in batches of this many.
    static constexpr int kBatch = 200;
    // As the transparent colour: the picture's bottom-left pixel gives it.
    static constexpr uint32_t kBottomLeftPixel = 0xFFFFFFFF;

    // Replaces the region by the picture's non-transparent pixels: one rectangle per run of
    // such pixels in a row. False (region unchanged) when the picture is missing.
    bool FromBitmap(const GdiBitmap& bitmap, Color transparent);
    bool FromBitmap(const OffscreenBitmap& bitmap, Color transparent);

    const GdiRegion& Get() const { return region_; }

private:
    GdiRegion region_;
};

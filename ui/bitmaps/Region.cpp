/*
 * Builds a region by scanning a picture row by row and collecting each run of non-transparent
 * pixels as a rectangle. Full batches are merged into a local result, which replaces the region
 * only at the end.
 */
#include "ui/bitmaps/Region.h"

#include <vector>

#include "ui/bitmaps/OffscreenBitmap.h"

namespace {

// Joins the batch to the result and empties it for reuse.
void AddBatch(GdiRegion& result, std::vector<PixelRect>& batch)
{
    if (batch.empty()) {
        return;
    }
    GdiRegion part;
    part.SetRects(batch);
    GdiRegion merged;
    merged.CombineFrom(result, part, GdiRegion::Combine::Or);
    result = merged;
    batch.clear();
}

}  // namespace

bool Region::FromBitmap(const GdiBitmap& bitmap, Color transparent)
{
    if (!bitmap.IsCreated()) {
        return false;
    }
    const PixelSize size = bitmap.Size();
    if (size.cx < 1 || size.cy < 1) {
        return false;
    }
    const std::vector<Rgb> pixels = bitmap.Pixels();
    // First pixel of the last row: index 40 in a 10 x 5 picture.
    const Rgb clear = transparent.value == kBottomLeftPixel
                          ? pixels[static_cast<size_t>(size.cy - 1) * size.cx]
                          : transparent.value;
    GdiRegion result;
    std::vector<PixelRect> batch;
    for (int y = 0; y < size.cy; ++y) {
        const Rgb* row = pixels.data() + static_cast<size_t>(y) * size.cx;
        for (int x = 0; x < size.cx;) {
            if (row[x] == clear) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < size.cx && row[x] != clear) {
                ++x;
            }
            // Right and bottom are exclusive: pixels 3 to 5 of row 2 give {3, 2, 6, 3}.
            batch.push_back(PixelRect{start, y, x, y + 1});
            if (static_cast<int>(batch.size()) == kBatch) {
                AddBatch(result, batch);
            }
        }
    }
    // Merges the last, partly filled batch.
    AddBatch(result, batch);
    region_ = result;
    return true;
}

bool Region::FromBitmap(const OffscreenBitmap& bitmap, Color transparent)
{
    return FromBitmap(bitmap.Bitmap(), transparent);
}

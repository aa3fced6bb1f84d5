/*
 * Builds small bitmaps from rows of text and checks which pixels the region made from them
 * contains. The tests call FromBitmap with a transparent colour and read the outcome through Get.
 * They cover a mask with gaps, an empty result, a colour taken from the picture itself, a region
 * of many runs and a failed call.
 */
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ui/bitmaps/Region.h"

namespace {

using drawingtest::ColorOf;

// A picture from rows of '#' (black) and '.' (white).
GdiBitmap Picture(const std::vector<std::string>& rows)
{
    // The width comes from the first row, so there must be at least one row and all rows must be
    // equally long, or w * h no longer matches the number of pixels.
    const int w = static_cast<int>(rows[0].size());
    const int h = static_cast<int>(rows.size());
    std::vector<Rgb> pixels;
    for (const std::string& row : rows) {
        for (char c : row) {
            pixels.push_back(c == '#' ? 0x000000 : 0xFFFFFF);
        }
    }
    GdiBitmap bitmap;
    bitmap.CreateFromPixels(w, h, pixels);
    return bitmap;
}

TEST(Region, CoversTheNonTransparentPixelsOfAMask)
{
    const std::vector<std::string> rows = {
        "..##..",
        ".####.",
        "##..##",
    };
    Region region;
    ASSERT_TRUE(region.FromBitmap(Picture(rows), ColorOf(255, 255, 255)));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(rows[y][x] == '#', region.Get().Contains(x, y));
        }
    }
    EXPECT_EQ((PixelRect{0, 0, 6, 3}), region.Get().Bounds());
}

TEST(Region, AllTransparentGivesAnEmptyRegion)
{
    Region region;
    ASSERT_TRUE(region.FromBitmap(Picture({"...", "..."}), ColorOf(255, 255, 255)));
    EXPECT_TRUE(region.Get().IsEmpty());
}

TEST(Region, TheBottomLeftPixelCanGiveTheTransparentColour)
{
    Color bottomLeft;
    bottomLeft.value = Region::kBottomLeftPixel;
    Region region;
    ASSERT_TRUE(region.FromBitmap(Picture({"#..", "#.#", "##."}), bottomLeft));
    // Black is transparent now: the white pixels make the region.
    EXPECT_TRUE(region.Get().Contains(1, 0));
    EXPECT_TRUE(region.Get().Contains(2, 2));
    EXPECT_FALSE(region.Get().Contains(0, 0));
}

TEST(Region, ManyRunsAreAssembledFromSeveralBatches)
{
    // 30 rows of 10 runs each: 300 rectangles, more than one batch.
    std::vector<std::string> rows(30, std::string(20, '.'));
    std::vector<PixelRect> runs;
    for (int y = 0; y < 30; ++y) {
        // Odd rows start one pixel later, so no two black pixels share an edge and none can merge:
        // row 0 takes x = 0, 2 ... 18, row 1 takes 1, 3 ... 19.
        for (int x = (y % 2); x < 20; x += 2) {
            rows[y][x] = '#';
            runs.push_back(PixelRect{x, y, x + 1, y + 1});
        }
    }
    Region region;
    ASSERT_TRUE(region.FromBitmap(Picture(rows), ColorOf(255, 255, 255)));
    GdiRegion whole;
    whole.SetRects(runs);
    EXPECT_TRUE(whole == region.Get());
}

TEST(Region, AMissingPictureFailsAndKeepsTheRegion)
{
    Region region;
    ASSERT_TRUE(region.FromBitmap(Picture({"#"}), ColorOf(255, 255, 255)));
    // The second call must fail without giving up the old region: the pixel from the first call is
    // still there.
    EXPECT_FALSE(region.FromBitmap(GdiBitmap(), ColorOf(255, 255, 255)));
    EXPECT_TRUE(region.Get().Contains(0, 0));
}

}  // namespace

/*
 * Checks how stone pictures are loaded from a folder and turned into the pair of black and white
 * stones, with their masks, for a given cell size and board type. The fixture creates the work
 * bitmaps, then loads the pictures; a test calls Prepare and reads single pixels or pixel counts
 * back from the pair. The pair keeps its content between Prepare calls, so several tests depend on
 * the order and arguments of successive calls.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/StoneBitmaps.h"

namespace {

Color Rgb3(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

// Red must lead both other channels by more than 20, so (60, 20, 20) passes as 40 < 60, while a
// grey such as (229, 229, 229) never does.
bool IsReddish(Rgb c)
{
    return RgbGreen(c) + 20 < RgbRed(c) && RgbBlue(c) + 20 < RgbRed(c);
}

// Pixels of the stone square that pass the test.
template <typename Test>
int CountPixels(const OffscreenBitmap& bitmap, int size, Test test)
{
    int n = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            n += test(bitmap.DC().GetPixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

class StoneBitmapsFixture : public testing::Test {
protected:
    void SetUp() override
    {
        stones.CreateWorkBitmaps(nullptr);
        stones.Load(nullptr, boardtest::StoneFolder());
    }
    StoneBitmaps stones;
};

}  // namespace

TEST_F(StoneBitmapsFixture, TheProgramsPicturesFollowTheMaskConventions)
{
    ASSERT_GT(stones.masks.GetCount(), 10);
    ASSERT_EQ(stones.blackStones.GetCount(), stones.masks.GetCount());
    ASSERT_EQ(stones.whiteStones.GetCount(), stones.masks.GetCount());
    // The lists count from 1, so the last index is the count itself.
    for (int i = 1; i <= stones.masks.GetCount(); ++i) {
        SCOPED_TRACE(i);
        // The lists are matched by width, not by their order.
        const OffscreenBitmap& mask = stones.masks.Get(i);
        const int w = mask.Bitmap().Size().cx;
        // A picture is found under its width plus one; the width checks below confirm that the
        // search gave the exact size and not a near one.
        const OffscreenBitmap& black =
            stones.blackStones.Get(stones.blackStones.FindByWidth(w + 1));
        const OffscreenBitmap& white =
            stones.whiteStones.Get(stones.whiteStones.FindByWidth(w + 1));
        ASSERT_EQ(black.Bitmap().Size().cx, w);
        ASSERT_EQ(white.Bitmap().Size().cx, w);
        // Board shows through at the corner; the centre is stone.
        EXPECT_EQ(mask.DC().GetPixel(0, 0), MakeRgb(255, 255, 255));
        EXPECT_EQ(black.DC().GetPixel(0, 0), MakeRgb(0, 0, 0));
        EXPECT_EQ(mask.DC().GetPixel(w / 2, w / 2), MakeRgb(0, 0, 0));
        EXPECT_TRUE(boardtest::IsDark(black.DC().GetPixel(w / 2, w / 2)));
        EXPECT_TRUE(boardtest::IsLight(white.DC().GetPixel(w / 2, w / 2)));
    }
}

TEST_F(StoneBitmapsFixture, NearWidthsAreUsedUnscaledAndOthersStretchedToTheCell)
{
    struct Case {
        int cell;
        int stoneSize;
    };
    // Pictures are 12..64 pixels in steps of 2, then 68..128 in steps of 4; a picture counts
    // one pixel wider than it is when it is picked.
    const Case cases[] = {{40, 38}, {41, 40}, {66, 64}, {67, 67}, {200, 200}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // For cell 40 the 38-pixel picture counts as 39 and is near enough to stay unscaled. For
        // 67 the neighbours count as 65 and 69, so the stone is stretched to 67; 200 and 10 lie
        // outside the pictures' range and are stretched too.
        stones.Prepare(c.cell, 1, false, Rgb3(230, 200, 120), 1);
        EXPECT_EQ(stones.pair.requestedSize, c.cell);
        EXPECT_EQ(stones.pair.stoneSize, c.stoneSize);
        EXPECT_GE(stones.pair.Capacity(), c.stoneSize);
        // The stone's middle is black in the mask whatever the scale.
        const int m = c.stoneSize / 2;
        EXPECT_EQ(stones.pair.BlackMask().DC().GetPixel(m, m), MakeRgb(0, 0, 0));
    }
}

TEST(StoneBitmaps, AnEmptyFolderLeavesThePairUnchanged)
{
    testsupport::TempFolder empty;
    StoneBitmaps stones;
    stones.CreateWorkBitmaps(nullptr);
    stones.Load(nullptr, empty.Path() + "/");
    stones.Prepare(40, 1, false, Rgb3(230, 200, 120), 1);
    // Size 0 shows that no stone was prepared, while the work bitmaps keep the capacity they were
    // created with.
    EXPECT_EQ(stones.pair.stoneSize, 0);
    EXPECT_EQ(stones.pair.Capacity(), StoneBitmaps::kWorkSize);
}

TEST_F(StoneBitmapsFixture, OnlyANewSizeOrBoardTypePreparesThePairAgain)
{
    stones.Prepare(40, 1, false, Rgb3(230, 200, 120), 1);
    // A marker in the corner, which a fresh drawing would turn black: it survives as long as
    // Prepare leaves the pair alone.
    stones.pair.BlackImage().DC().SetPixel(0, 0, MakeRgb(1, 2, 3));
    stones.Prepare(40, 1, false, Rgb3(100, 100, 100), 1);  // another colour alone
    EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(1, 2, 3));
    // The colour is the one of the call before, so the board type alone causes the redrawing.
    stones.Prepare(40, 2, false, Rgb3(100, 100, 100), 1);
    EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(0, 0, 0));
}

TEST_F(StoneBitmapsFixture, TransparentBoardsLoseTheShadowAndPrintedOnesRecolourIt)
{
    stones.Prepare(60, 1, false, Rgb3(230, 200, 120), 1);
    const int s = stones.pair.stoneSize;
    const int shadow = CountPixels(stones.pair.BlackImage(), s, IsReddish);
    const int opaque =
        CountPixels(stones.pair.BlackMask(), s, [](Rgb c) { return c == MakeRgb(0, 0, 0); });
    // Without a visible shadow at the start, the zero count below would prove nothing.
    ASSERT_GT(shadow, 10);

    stones.Prepare(60, 2, false, Rgb3(230, 200, 120), 1);
    // The mask loses exactly as many black pixels as the picture had reddish ones: the shadow
    // becomes see-through and the stone itself stays whole.
    EXPECT_EQ(CountPixels(stones.pair.BlackImage(), s, IsReddish), 0);
    EXPECT_EQ(CountPixels(stones.pair.BlackMask(), s, [](Rgb c) { return c == MakeRgb(0, 0, 0); }),
              opaque - shadow);

    // On paper the shadow takes the page's tone: white darkened a tenth.
    stones.Prepare(58, 2, true, Rgb3(230, 200, 120), 1);
    EXPECT_EQ(CountPixels(stones.pair.BlackImage(), stones.pair.stoneSize, IsReddish), 0);
    EXPECT_GT(CountPixels(stones.pair.BlackImage(), stones.pair.stoneSize,
                          [](Rgb c) { return c == MakeRgb(229, 229, 229); }),
              10);
}

TEST_F(StoneBitmapsFixture, PrintingCopiedStonesFillsAroundThemWithTheBoardColour)
{
    const Color board = Rgb3(230, 200, 120);
    stones.Prepare(50, 1, true, board, 2);
    EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), board.value);
    EXPECT_EQ(stones.pair.WhiteImage().DC().GetPixel(0, 0), board.value);
    // Size and colour stay the same; with board type 3 the corner turns white instead of taking
    // the board colour.
    stones.Prepare(50, 3, true, board, 2);
    EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(255, 255, 255));
}

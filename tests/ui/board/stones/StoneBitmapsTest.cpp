#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace {

Color Rgb3(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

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
    for (int i = 1; i <= stones.masks.GetCount(); ++i) {
        SCOPED_TRACE(i);
        // The lists are matched by width, not by their order.
        const OffscreenBitmap& mask = stones.masks.Get(i);
        const int w = mask.Bitmap().Size().cx;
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
    // Pictures are 12..64 pixels in steps of 2, then 68..128 in steps of 4. A picture as wide
    // as the cell or up to 2 pixels narrower is used as it is; one wider than the cell, or
    // farther off, is scaled to the cell.
    const Case cases[] = {{40, 40},   {41, 40}, {68, 68}, {66, 64}, {67, 67},
                          {200, 200}, {13, 12}, {11, 11}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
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
    EXPECT_EQ(stones.pair.stoneSize, 0);
    EXPECT_EQ(stones.pair.Capacity(), StoneBitmaps::kWorkSize);
}

TEST_F(StoneBitmapsFixture, OnlyANewSizeOrBoardTypePreparesThePairAgain)
{
    stones.Prepare(40, 1, false, Rgb3(230, 200, 120), 1);
    stones.pair.BlackImage().DC().SetPixel(0, 0, MakeRgb(1, 2, 3));
    stones.Prepare(40, 1, false, Rgb3(100, 100, 100), 1);  // another colour alone
    EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(1, 2, 3));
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
    ASSERT_GT(shadow, 10);

    stones.Prepare(60, 2, false, Rgb3(230, 200, 120), 1);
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
    stones.Prepare(50, 3, true, board, 2);
    EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(255, 255, 255));
}

// Wherever the mask lets the board through, both images are black, and nowhere else: a mask of
// another picture would show the board through the stone and blot the board around it. Cell
// sizes from a tiny preview to a printed page, with pictures used as they are and scaled.
TEST_F(StoneBitmapsFixture, MaskAndImagesAgreeAtEveryCellSize)
{
    const Rgb clear = MakeRgb(255, 255, 255);
    const Rgb black = MakeRgb(0, 0, 0);
    for (int cell = 6; cell <= 260; ++cell) {
        SCOPED_TRACE(cell);
        stones.Prepare(cell, 1, false, Rgb3(230, 200, 120), 1);
        const int s = stones.pair.stoneSize;
        ASSERT_LE(s, cell);
        ASSERT_GE(s, cell - 2);
        int disagreeing = 0;
        int opaque = 0;
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x) {
                const Rgb mask = stones.pair.BlackMask().DC().GetPixel(x, y);
                ASSERT_TRUE(mask == clear || mask == black) << x << "," << y;
                ASSERT_EQ(mask, stones.pair.WhiteMask().DC().GetPixel(x, y));
                const bool throughMask = mask == clear;
                const bool blackClear = stones.pair.BlackImage().DC().GetPixel(x, y) == black;
                const bool whiteClear = stones.pair.WhiteImage().DC().GetPixel(x, y) == black;
                disagreeing += throughMask != blackClear || throughMask != whiteClear ? 1 : 0;
                opaque += throughMask ? 0 : 1;
            }
        }
        EXPECT_EQ(disagreeing, 0);
        // The stone and its shadow fill most of the square.
        EXPECT_GT(opaque, s * s / 2);
    }
}

// After a page printed with copied stones (filled around with the board colour), the screen
// at the same cell size gets clean stones again.
TEST_F(StoneBitmapsFixture, TheScreenAfterAPrintedPageGetsUnfilledStones)
{
    const Color board = Rgb3(230, 200, 120);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        stones.Prepare(50, type, true, board, 2);
        ASSERT_NE(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(0, 0, 0));
        stones.Prepare(50, type, false, board, 2);
        EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(0, 0, 0));
        EXPECT_EQ(stones.pair.WhiteImage().DC().GetPixel(0, 0), MakeRgb(0, 0, 0));
        // A page printed with masks after one printed with copies: clean stones too.
        stones.Prepare(50, type, true, board, 2);
        stones.Prepare(50, type, true, board, 1);
        EXPECT_EQ(stones.pair.BlackImage().DC().GetPixel(0, 0), MakeRgb(0, 0, 0));
    }
}

namespace {

// Writes a picture of the kind ("StM", "StB" or "StW") and size into the folder: a square
// stone inside a clear ring 2 pixels wide (white in a mask, black in an image).
void WriteStonePicture(const std::string& folder, const std::string& kind, int width, int height)
{
    OffscreenBitmap picture;
    // A saved window leaves out its last column and row.
    picture.Create(nullptr, width + 1, height + 1);
    const Rgb clear = kind == "StM" ? MakeRgb(255, 255, 255) : MakeRgb(0, 0, 0);
    const Rgb stone = kind == "StM"   ? MakeRgb(0, 0, 0)
                      : kind == "StB" ? MakeRgb(40, 40, 45)
                                      : MakeRgb(220, 219, 215);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool ring = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            picture.DC().SetPixel(x, y, ring ? clear : stone);
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d.bmp", kind.c_str(), width);
    ASSERT_TRUE(BmpFile::SaveWindow(folder + name, picture.DC()));
}

// Pixels of the pair's stone square where the mask and an image disagree.
int Disagreements(StoneWorkPair& pair)
{
    int n = 0;
    for (int y = 0; y < pair.stoneSize; ++y) {
        for (int x = 0; x < pair.stoneSize; ++x) {
            const bool through = pair.BlackMask().DC().GetPixel(x, y) == MakeRgb(255, 255, 255);
            n += through != (pair.BlackImage().DC().GetPixel(x, y) == MakeRgb(0, 0, 0)) ? 1 : 0;
            n += through != (pair.WhiteImage().DC().GetPixel(x, y) == MakeRgb(0, 0, 0)) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

// A folder whose kinds do not have the same widths, or whose pictures are not square: the mask
// still comes from the stones' own width, and nothing is read beyond a picture.
TEST(StoneBitmaps, OddFoldersStillGiveMatchingMasks)
{
    struct Picture {
        const char* kind;
        int width, height;
    };
    struct Case {
        const char* name;
        std::vector<Picture> pictures;
        int cell;
        int stoneSize;
    };
    const Case cases[] = {
        {"no mask of the stones' width",
         {{"StM", 20, 20}, {"StB", 20, 20}, {"StW", 20, 20}, {"StB", 30, 30}, {"StW", 30, 30}},
         30,
         30},
        {"a mask of a width without stones",
         {{"StM", 24, 24}, {"StM", 20, 20}, {"StB", 20, 20}, {"StW", 20, 20}},
         24,
         24},
        {"pictures lower than wide", {{"StM", 20, 8}, {"StB", 20, 8}, {"StW", 20, 8}}, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        for (const Picture& p : c.pictures) {
            WriteStonePicture(folder.Path() + "/", p.kind, p.width, p.height);
        }
        StoneBitmaps stones;
        stones.CreateWorkBitmaps(nullptr);
        stones.Load(nullptr, folder.Path() + "/");
        stones.Prepare(c.cell, 1, false, Rgb3(230, 200, 120), 1);
        EXPECT_EQ(stones.pair.stoneSize, c.stoneSize);
        EXPECT_EQ(Disagreements(stones.pair), 0);
    }
}

/*
 * Checks pictures held in memory: their reported size, saving to and loading from BMP files,
 * copying and stretching, and the lists that hold several of them. Two size rules run through the
 * tests. A picture reports one pixel more each way than it was created with, and saving its
 * context leaves out the last column and row. Expected numbers must allow for both.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/DoubleBuffer.h"
#include "ui/bitmaps/ImageList.h"
#include "ui/bitmaps/OffscreenBitmap.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;
using drawingtest::PixelAt;

TEST(OffscreenBitmap, ReportsOneMorePixelEachWay)
{
    OffscreenBitmap bitmap;
    EXPECT_EQ((Point{0, 0}), bitmap.GetSize());
    EXPECT_EQ(MakeRect(0, 0, 0, 0), bitmap.GetRect());
    bitmap.Create(nullptr, 100, 50);
    EXPECT_TRUE(bitmap.IsCreated());
    EXPECT_EQ((Point{101, 51}), bitmap.GetSize());
    EXPECT_EQ(MakeRect(0, 0, 100, 50), bitmap.GetRect());
    bitmap.Create(nullptr, 0, 10);  // no picture of that size
    // The refused size also drops the 100 x 50 picture made before it.
    EXPECT_FALSE(bitmap.IsCreated());

    DoubleBuffer buffers;
    buffers.Create(nullptr, 30, 20);
    EXPECT_EQ(buffers.first.GetSize(), buffers.second.GetSize());
}

TEST(OffscreenBitmap, AWindowsPictureIsOnePixelLargerEachWay)
{
    Window window;
    ASSERT_TRUE(window.Create(nullptr, 0, PixelRect{10, 10, 110, 60}, Style::Popup));
    const PixelRect r = window.WindowRect();
    OffscreenBitmap bitmap;
    bitmap.CreateForWindow(window);
    // GetRect ends at the created size, so the extra pixel here comes from CreateForWindow itself;
    // GetSize would report one more again. The window's real rectangle is used, not the one asked
    // for.
    EXPECT_EQ(MakeRect(0, 0, r.right - r.left + 1, r.bottom - r.top + 1), bitmap.GetRect());
    window.Destroy();
}

TEST(OffscreenBitmap, SavesTheWindowPictureAndLoadsItBack)
{
    testsupport::TempFolder folder;
    OffscreenBitmap picture;
    picture.Create(nullptr, 5, 4);  // clip box (0, 0, 5, 4): saved as 4 x 3
    // Each pixel's colour tells its column by red and its row by green, so a shifted, flipped or
    // channel-swapped picture fails below.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            picture.DC().SetPixel(x, y, ColorOf(50 * x, 60 * y, 90).value);
        }
    }
    const std::string path = folder.Path() + "/board.bmp";
    ASSERT_TRUE(BmpFile::SaveWindow(path, picture.DC()));
    BmpFile file;
    file.path = path;
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(4, file.dib.Width());
    EXPECT_EQ(3, file.dib.Height());
    EXPECT_EQ(90u, file.dib.fileHeader[2]);  // bfSize 54 + 3 rows of 12 bytes

    OffscreenBitmap loaded;
    ASSERT_TRUE(loaded.LoadBmp(nullptr, path));
    // The file's 4 x 3 pixels, reported with one more each way.
    EXPECT_EQ((Point{5, 4}), loaded.GetSize());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(ColorOf(50 * x, 60 * y, 90), PixelAt(loaded, x, y));
        }
    }
}

TEST(OffscreenBitmap, AFileThatCannotBeReadLeavesNoPicture)
{
    testsupport::TempFolder folder;
    OffscreenBitmap bitmap;
    // A picture made beforehand shows that a failed load clears the old one instead of keeping it.
    bitmap.Create(nullptr, 10, 10);
    EXPECT_FALSE(bitmap.LoadBmp(nullptr, folder.Path() + "/missing.bmp"));
    EXPECT_FALSE(bitmap.IsCreated());
    EXPECT_EQ((Point{0, 0}), bitmap.GetSize());
}

TEST(OffscreenBitmap, CopiesAndStretchesFromAnotherContext)
{
    OffscreenBitmap source;
    source.Create(nullptr, 4, 2);
    // The right and bottom edges are exclusive: columns 0 and 1 become red, 2 and 3 blue.
    source.DC().FillSolidRect(PixelRect{0, 0, 2, 2}, ColorOf(255, 0, 0).value);
    source.DC().FillSolidRect(PixelRect{2, 0, 4, 2}, ColorOf(0, 0, 255).value);
    OffscreenBitmap copy;
    copy.Create(nullptr, 2, 2);
    // The copy starts at source column 2, so its first pixel is blue.
    copy.CopyFrom(source.DC(), MakeRect(2, 0, 3, 1));
    EXPECT_EQ(ColorOf(0, 0, 255), PixelAt(copy, 0, 0));
    OffscreenBitmap big;
    big.Create(nullptr, 8, 4);
    // Doubled each way, red fills columns 0 to 3 and blue 4 to 7; the two checks stand on either
    // side of that seam.
    big.StretchFrom(source.DC(), 8, 4);
    EXPECT_EQ(ColorOf(255, 0, 0), PixelAt(big, 3, 3));
    EXPECT_EQ(ColorOf(0, 0, 255), PixelAt(big, 4, 0));

    big.StretchToScreen(16, 2);  // wider than the picture: grows to the screen size
    // One side too small is enough to change the size: 8 x 4 becomes 16 x 2, so the height shrinks
    // from 4 to 2.
    EXPECT_EQ((Point{17, 3}), big.GetSize());
    big.StretchToScreen(4, 2);  // picture larger both ways: unchanged
    EXPECT_EQ((Point{17, 3}), big.GetSize());
}

TEST(ImageList, FindByWidthPrefersTheClosestNotWiderPicture)
{
    struct Case {
        std::vector<int> widths;
        // A position counted from 1, or 0 for an empty list.
        int expected;
    };
    // Widths in pixels, not the one-wider size a picture reports.
    const Case cases[] = {
        {{44, 29}, 1},                             // 29 is farther than 44 is from 40
        {{52, 29}, 2},                             // 52 is too wide, 29 is closer than 52
        {{10, 35, 38}, 3}, {{12, 38, 40, 42}, 3},  // a picture exactly as wide as asked
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ImageList images;
        for (int w : c.widths) {
            images.Add().Create(nullptr, w, 10);
        }
        // A wider picture can win by distance: 44 is 4 away from 40 and 29 is 11 away, so the
        // first is chosen. 52 is 12 away and loses to 29.
        EXPECT_EQ(c.expected, images.FindByWidth(40));
    }
    ImageList images;
    // Asking an empty list for a position gives a picture that is not created.
    EXPECT_FALSE(images.Get(1).IsCreated());
}

TEST(ImageList, LoadsTheFilesAPatternListsAndKeepsUnreadableOnesEmpty)
{
    testsupport::TempFolder folder;
    OffscreenBitmap picture;
    picture.Create(nullptr, 3, 3);
    ASSERT_TRUE(BmpFile::SaveWindow(folder.Path() + "/StB1.bmp", picture.DC()));
    ASSERT_TRUE(BmpFile::SaveWindow(folder.Path() + "/StW1.bmp", picture.DC()));
    // Four bytes are too short for the headers, so this file matches the pattern but cannot be
    // read.
    ASSERT_TRUE(BmpFile::WriteFile(folder.Path() + "/StB2.bmp", {'B', 'M', 0, 0}));
    ImageList images;
    images.LoadFolder(nullptr, folder.Path() + "/StB*.bmp");
    ASSERT_EQ(2, images.GetCount());
    // Of the two files StB* matches, just one holds a picture; the unreadable one still takes a
    // position.
    EXPECT_EQ(1, images.Get(1).IsCreated() + images.Get(2).IsCreated());

    // Whatever order the folder lists them in, the pictures come in the order of their names.
    for (const char* name : {"StM030.bmp", "StM012.bmp", "StM020.bmp"}) {
        OffscreenBitmap sized;
        // Skipping "StM", atoi reads the digits up to the dot, so StM030.bmp is created 30 pixels
        // wide and saved 29 wide. The files are written in the order 30, 12, 20, which is not the
        // order of their names.
        sized.Create(nullptr, std::atoi(name + 3), 2);
        ASSERT_TRUE(BmpFile::SaveWindow(folder.Path() + "/" + name, sized.DC()));
    }
    ImageList masks;
    masks.LoadFolder(nullptr, folder.Path() + "/StM*.bmp");
    ASSERT_EQ(3, masks.GetCount());
    // A saved window leaves out its last column.
    EXPECT_EQ((std::vector<int>{11, 19, 29}),
              (std::vector<int>{masks.WidthOf(1), masks.WidthOf(2), masks.WidthOf(3)}));

    ImageList named;
    // The missing file keeps an empty entry, so positions in the list still match the names passed
    // in.
    named.LoadFiles(nullptr, folder.Path() + "/", {"StW1.bmp", "missing.bmp"});
    ASSERT_EQ(2, named.GetCount());
    EXPECT_TRUE(named.Get(1).IsCreated());
    EXPECT_FALSE(named.Get(2).IsCreated());
}

}  // namespace

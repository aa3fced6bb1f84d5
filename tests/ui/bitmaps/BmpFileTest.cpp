#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/bitmaps/BmpFile.h"

namespace {

Color Rgb(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

void PutU32(std::vector<uint8_t>& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

uint32_t GetU32(const std::vector<uint8_t>& b, int at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// A bottom-up palette file of w x h pixels at `bits` per pixel (1, 4 or 8): pixel (x, y) takes
// palette index (x + y) mod 2, index 0 red and index 1 blue.
std::vector<uint8_t> MakePaletteBmp(int w, int h, int bits)
{
    const int colours = 1 << bits;
    const int rowSize = (w * bits + 31) / 32 * 4;
    const int offset = 54 + 4 * colours;
    std::vector<uint8_t> b(offset + rowSize * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, offset);
    PutU32(b, 14, 40);
    PutU32(b, 18, w);
    PutU32(b, 22, h);
    b[26] = 1;
    b[28] = static_cast<uint8_t>(bits);
    b[54 + 2] = 255;      // index 0: red (stored blue, green, red)
    b[54 + 4 + 0] = 255;  // index 1: blue
    for (int y = 0; y < h; ++y) {
        uint8_t* row = b.data() + offset + (h - 1 - y) * rowSize;
        for (int x = 0; x < w; ++x) {
            const int index = (x + y) % 2;
            const int bit = x * bits;
            row[bit / 8] |= static_cast<uint8_t>(index << (8 - bits - bit % 8));
        }
    }
    return b;
}

std::vector<uint8_t> MakeTrueColourBmp(int w, int h, int bits)
{
    const int rowSize = (w * bits + 31) / 32 * 4;
    std::vector<uint8_t> b(54 + rowSize * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, 54);
    PutU32(b, 14, 40);
    PutU32(b, 18, w);
    PutU32(b, 22, h);
    b[26] = 1;
    b[28] = static_cast<uint8_t>(bits);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = b.data() + 54 + (h - 1 - y) * rowSize;
        for (int x = 0; x < w; ++x) {
            if (bits == 16) {  // 5-5-5: x in red, y in green, 31 in blue
                const int v = (x << 10) | (y << 5) | 31;
                row[2 * x] = static_cast<uint8_t>(v);
                row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
            } else {
                uint8_t* p = row + x * (bits / 8);
                p[0] = 200;  // blue
                p[1] = static_cast<uint8_t>(10 * y);
                p[2] = static_cast<uint8_t>(10 * x);
            }
        }
    }
    return b;
}

// A 16-bit 5-6-5 picture with its masks after a plain header.
std::vector<uint8_t> MakeBitFieldBmp(int w, int h)
{
    std::vector<uint8_t> b = MakeTrueColourBmp(w, h, 16);
    b.insert(b.begin() + 54, 12, 0);
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, 66);
    PutU32(b, 30, 3);
    PutU32(b, 54, 0xF800);
    PutU32(b, 58, 0x07E0);
    PutU32(b, 62, 0x001F);
    return b;
}

// A file of `size` bytes (sparse: it takes no room on disk) that starts with the given bytes.
void WriteLargeFile(const std::string& path, const std::vector<uint8_t>& start, uintmax_t size)
{
    ASSERT_TRUE(BmpFile::WriteFile(path, start));
    std::filesystem::resize_file(path, size);
}

TEST(BmpFile, ReadsPaletteDepthsWithAFullPaletteBlock)
{
    for (int bits : {1, 4, 8}) {
        SCOPED_TRACE(bits);
        Dib dib;
        ASSERT_TRUE(BmpFile::Parse(MakePaletteBmp(5, 3, bits), dib));
        EXPECT_EQ(40u + (4u << bits), dib.info.size());
        EXPECT_EQ(5, dib.Width());
        EXPECT_EQ(3, dib.Height());
        EXPECT_EQ(Rgb(255, 0, 0), dib.ColorAt(0, 0));
        EXPECT_EQ(Rgb(0, 0, 255), dib.ColorAt(1, 0));
        EXPECT_EQ(Rgb(255, 0, 0), dib.ColorAt(0, 2));
        EXPECT_EQ(Rgb(255, 0, 0), dib.ColorAt(4, 2));
    }
}

TEST(BmpFile, ReadsTrueColourDepthsWithoutAPalette)
{
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        Dib dib;
        ASSERT_TRUE(BmpFile::Parse(MakeTrueColourBmp(4, 3, bits), dib));
        EXPECT_EQ(44u, dib.info.size());
        EXPECT_EQ(Rgb(30, 20, 200), dib.ColorAt(3, 2));
        EXPECT_EQ(Rgb(0, 0, 200), dib.ColorAt(0, 0));
    }
    Dib dib;
    ASSERT_TRUE(BmpFile::Parse(MakeTrueColourBmp(4, 3, 16), dib));
    EXPECT_EQ(Rgb(0, 0, 255), dib.ColorAt(0, 0));
    EXPECT_EQ(Rgb(25, 16, 255), dib.ColorAt(3, 2));  // 3/31 and 2/31 of the full channel
}

TEST(BmpFile, ReadsBitFieldPicturesWithTheirMasks)
{
    // 16 bits in 5-6-5 with the masks after a plain header, and 32 bits with a larger header
    // that holds the masks itself.
    std::vector<uint8_t> b565 = MakeBitFieldBmp(2, 1);
    b565[66] = 0xE0;  // pixel 0: pure green 0x07E0, stored low byte first
    b565[67] = 0x07;
    Dib dib;
    ASSERT_TRUE(BmpFile::Parse(b565, dib));
    EXPECT_EQ(Rgb(0, 255, 0), dib.ColorAt(0, 0));

    std::vector<uint8_t> b32 = MakeTrueColourBmp(1, 1, 32);
    b32.insert(b32.begin() + 54, 68, 0);  // a 108-byte header
    PutU32(b32, 2, static_cast<uint32_t>(b32.size()));
    PutU32(b32, 10, 122);
    PutU32(b32, 14, 108);
    PutU32(b32, 30, 3);
    PutU32(b32, 54, 0x0000FF00);  // red in the second byte
    PutU32(b32, 58, 0x00FF0000);
    PutU32(b32, 62, 0xFF000000);
    PutU32(b32, 122, 0x11223344);
    ASSERT_TRUE(BmpFile::Parse(b32, dib));
    EXPECT_EQ(Rgb(0x33, 0x22, 0x11), dib.ColorAt(0, 0));

    PutU32(b32, 58, 0);  // a missing mask is refused
    EXPECT_FALSE(BmpFile::Parse(b32, dib));
}

TEST(BmpFile, ReadsThePaletteBehindALargerHeader)
{
    std::vector<uint8_t> b = MakePaletteBmp(4, 2, 8);
    b.insert(b.begin() + 54, 84, 0);  // a 124-byte header before the palette
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, GetU32(b, 10) + 84);
    PutU32(b, 14, 124);
    Dib dib;
    ASSERT_TRUE(BmpFile::Parse(b, dib));
    EXPECT_EQ(Rgb(255, 0, 0), dib.ColorAt(0, 0));
    EXPECT_EQ(Rgb(0, 0, 255), dib.ColorAt(1, 0));
}

TEST(BmpFile, ReadsTopDownPictures)
{
    std::vector<uint8_t> b = MakeTrueColourBmp(4, 3, 24);
    PutU32(b, 22, static_cast<uint32_t>(-3));
    Dib dib;
    ASSERT_TRUE(BmpFile::Parse(b, dib));
    // The row stored first is now the top row: it held y = 2 of the bottom-up picture.
    EXPECT_EQ(Rgb(30, 20, 200), dib.ColorAt(3, 0));
}

TEST(BmpFile, WritesAndReadsBackA24BitPicture)
{
    testsupport::TempFolder folder;
    auto pixel = [](int x, int y) { return Rgb(40 * x, 50 * y, 7); };
    const std::string path = folder.Path() + "/picture.bmp";
    ASSERT_TRUE(BmpFile::WriteFile(path, BmpFile::Encode24(5, 3, pixel)));
    BmpFile file;
    file.path = path;
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(5, file.dib.Width());
    EXPECT_EQ(3, file.dib.Height());
    EXPECT_EQ(24, file.dib.BitCount());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(pixel(x, y), file.dib.ColorAt(x, y));
        }
    }
}

TEST(BmpFile, EncodesHeadersAndPadsRowsToFourBytes)
{
    auto black = [](int, int) { return Rgb(0, 0, 0); };
    struct Case {
        int w, h;
        uint32_t rowSize;
    };
    const Case cases[] = {{4, 3, 12}, {5, 1, 16}, {1, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const std::vector<uint8_t> b = BmpFile::Encode24(c.w, c.h, black);
        EXPECT_EQ('B', b[0]);
        EXPECT_EQ('M', b[1]);
        EXPECT_EQ(54 + c.rowSize * c.h, GetU32(b, 2));
        EXPECT_EQ(b.size(), GetU32(b, 2));
        EXPECT_EQ(54u, GetU32(b, 10));
        EXPECT_EQ(40u, GetU32(b, 14));
        EXPECT_EQ(static_cast<uint32_t>(c.w), GetU32(b, 18));
        EXPECT_EQ(static_cast<uint32_t>(c.h), GetU32(b, 22));
        EXPECT_EQ(c.rowSize * c.h, GetU32(b, 34));
    }
}

TEST(BmpFile, RefusesFilesWhoseHeadersDisagreeWithTheData)
{
    const std::vector<uint8_t> good = MakePaletteBmp(6, 4, 8);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"truncated pixels", [](auto& b) { b.resize(b.size() - 3); }},
        {"truncated header", [](auto& b) { b.resize(40); }},
        {"empty file", [](auto& b) { b.clear(); }},
        {"offset beyond the size", [](auto& b) { PutU32(b, 10, GetU32(b, 2) + 10); }},
        {"offset inside the palette", [](auto& b) { PutU32(b, 10, 60); }},
        {"size beyond the file", [](auto& b) { PutU32(b, 2, GetU32(b, 2) + 100); }},
        {"size too small for the rows", [](auto& b) { PutU32(b, 2, GetU32(b, 2) - 8); }},
        {"zero width", [](auto& b) { PutU32(b, 18, 0); }},
        {"negative width", [](auto& b) { PutU32(b, 18, static_cast<uint32_t>(-6)); }},
        {"zero height", [](auto& b) { PutU32(b, 22, 0); }},
        {"huge height", [](auto& b) { PutU32(b, 22, 0x7FFFFFFF); }},
        {"bit count 7", [](auto& b) { b[28] = 7; }},
        {"bit count 0", [](auto& b) { b[28] = 0; }},
        {"palette larger than the depth", [](auto& b) { PutU32(b, 46, 257); }},
        {"run-length compression", [](auto& b) { PutU32(b, 30, 1); }},
        {"header size 12", [](auto& b) { PutU32(b, 14, 12); }},
        {"header size beyond the file", [](auto& b) { PutU32(b, 14, 100000); }},
    };
    Dib dib;
    ASSERT_TRUE(BmpFile::Parse(good, dib));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bad = good;
        c.damage(bad);
        EXPECT_FALSE(BmpFile::Parse(bad, dib));
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_TRUE(dib.pixels.empty());
    }
}

TEST(BmpFile, RefusesDamagedFilesOnDiskAndMissingOnes)
{
    testsupport::TempFolder folder;
    BmpFile file;
    file.path = folder.Path() + "/missing.bmp";
    EXPECT_FALSE(file.Load());

    std::vector<uint8_t> bytes = MakeTrueColourBmp(8, 8, 24);
    bytes.resize(bytes.size() / 2);
    file.path = folder.Path() + "/short.bmp";
    ASSERT_TRUE(BmpFile::WriteFile(file.path, bytes));
    EXPECT_FALSE(file.Load());
    EXPECT_TRUE(file.dib.IsEmpty());
}

// A page's pictures past what a drawing draws are framed at their size, read from the headers
// alone: the size and the refusals agree with what Load gives.
TEST(BmpFile, LoadSizeReadsTheHeadersAsLoadChecksThem)
{
    std::vector<uint8_t> topDown = MakeTrueColourBmp(7, 5, 24);
    PutU32(topDown, 22, static_cast<uint32_t>(-5));
    std::vector<uint8_t> huge = MakeTrueColourBmp(1, 1, 24);
    PutU32(huge, 18, 32768);
    PutU32(huge, 22, 32768);
    std::vector<uint8_t> cut = MakeTrueColourBmp(8, 8, 24);
    cut.resize(cut.size() / 2);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // none: no file
        int width, height;           // 0: refused
    };
    const Case cases[] = {
        {"bottom-up", MakeTrueColourBmp(30, 20, 24), 30, 20},
        {"top-down", topDown, 7, 5},
        {"palette", MakePaletteBmp(9, 4, 8), 9, 4},
        {"too large", huge, 0, 0},
        {"cut short", cut, 0, 0},
        {"missing", {}, 0, 0},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BmpFile file;
        file.path = folder.Path() + "/" + c.what + ".bmp";
        if (!c.bytes.empty()) {
            ASSERT_TRUE(BmpFile::WriteFile(file.path, c.bytes));
        }
        int width = 0;
        int height = 0;
        const bool sized = file.LoadSize(width, height);
        const std::string sizeMessage = file.message;
        EXPECT_EQ(file.Load(), sized);
        EXPECT_EQ(file.message, sizeMessage);
        if (c.width > 0) {
            ASSERT_TRUE(sized);
            EXPECT_EQ(c.width, width);
            EXPECT_EQ(c.height, height);
        } else {
            EXPECT_FALSE(sized);
            EXPECT_FALSE(sizeMessage.empty());
        }
    }
}

// A picture past what a page draws is framed at the size its headers give: a bit-field file
// whose masks are zero gave a size, and a frame was drawn, for a picture the whole read
// refuses. The read of the size alone now refuses every file the whole read refuses, with the
// same message, and the bytes in memory are refused alike.
TEST(BmpFile, TheSizeAloneIsRefusedWhereverThePictureIs)
{
    struct Case {
        const char* what;
        bool bitFields;  // else an 8-bit palette picture
        std::function<void(std::vector<uint8_t>&)> damage;
        bool refused;
    };
    const auto keep = [](auto&) {};
    const Case cases[] = {
        {"palette", false, keep, false},
        {"bit fields", true, keep, false},
        {"zero red mask", true, [](auto& b) { PutU32(b, 54, 0); }, true},
        {"zero green mask", true, [](auto& b) { PutU32(b, 58, 0); }, true},
        {"zero blue mask", true, [](auto& b) { PutU32(b, 62, 0); }, true},
        {"all masks zero", true,
         [](auto& b) {
             PutU32(b, 54, 0);
             PutU32(b, 58, 0);
             PutU32(b, 62, 0);
         },
         true},
        {"masks under the pixels", true, [](auto& b) { PutU32(b, 10, 60); }, true},
        {"bit fields at 24 bits", true, [](auto& b) { b[28] = 24; }, true},
        {"bit fields at 8 bits", false, [](auto& b) { PutU32(b, 30, 3); }, true},
        {"truncated pixels", false, [](auto& b) { b.resize(b.size() - 3); }, true},
        {"truncated header", false, [](auto& b) { b.resize(40); }, true},
        {"offset beyond the size", false, [](auto& b) { PutU32(b, 10, GetU32(b, 2) + 10); }, true},
        {"offset inside the palette", false, [](auto& b) { PutU32(b, 10, 60); }, true},
        {"size beyond the file", false, [](auto& b) { PutU32(b, 2, GetU32(b, 2) + 100); }, true},
        {"zero width", false, [](auto& b) { PutU32(b, 18, 0); }, true},
        {"negative width", false, [](auto& b) { PutU32(b, 18, static_cast<uint32_t>(-6)); }, true},
        {"zero height", false, [](auto& b) { PutU32(b, 22, 0); }, true},
        {"too large", false,
         [](auto& b) {
             PutU32(b, 18, 32768);
             PutU32(b, 22, 32768);
         },
         true},
        {"bit count 7", false, [](auto& b) { b[28] = 7; }, true},
        {"palette larger than the depth", false, [](auto& b) { PutU32(b, 46, 257); }, true},
        {"run-length compression", false, [](auto& b) { PutU32(b, 30, 1); }, true},
        {"header size 12", false, [](auto& b) { PutU32(b, 14, 12); }, true},
        {"header size beyond the file", false, [](auto& b) { PutU32(b, 14, 100000); }, true},
    };
    testsupport::TempFolder folder;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = c.bitFields ? MakeBitFieldBmp(6, 4) : MakePaletteBmp(6, 4, 8);
        c.damage(bytes);
        BmpFile file;
        file.path = folder.Path() + "/" + std::to_string(++n) + ".bmp";
        ASSERT_TRUE(BmpFile::WriteFile(file.path, bytes));
        int width = 0;
        int height = 0;
        const bool sized = file.LoadSize(width, height);
        const std::string sizeMessage = file.message;
        const bool loaded = file.Load();
        Dib dib;
        std::string parseMessage;
        const bool parsed = BmpFile::Parse(bytes, dib, parseMessage);
        EXPECT_EQ(!c.refused, sized);
        EXPECT_EQ(!c.refused, loaded);
        EXPECT_EQ(!c.refused, parsed);
        EXPECT_EQ(file.message, sizeMessage);
        EXPECT_EQ(parseMessage, sizeMessage);
        if (c.refused) {
            EXPECT_TRUE(sizeMessage == BmpFile::kUnreadable || sizeMessage == BmpFile::kTooLarge)
                << sizeMessage;
        } else {
            EXPECT_EQ(6, width);
            EXPECT_EQ(4, height);
        }
    }
}

// The bit-field masks stand at bytes 54..65 whatever the header size: a header of 41..51
// bytes let the pixels start before them, and the masks were read past the end of a 59-byte
// file. Every read now lies inside the layout that was checked.
TEST(BmpFile, BitFieldMasksAreReadOnlyWhereTheLayoutHasThem)
{
    for (int headerSize = 40; headerSize <= 60; ++headerSize) {
        SCOPED_TRACE(headerSize);
        // 1 x 1, 16 bits, the pixel right after the header (a 59-byte file for size 41).
        std::vector<uint8_t> b(14 + headerSize + 4, 0);
        b[0] = 'B';
        b[1] = 'M';
        PutU32(b, 2, static_cast<uint32_t>(b.size()));
        PutU32(b, 10, 14 + headerSize);
        PutU32(b, 14, headerSize);
        PutU32(b, 18, 1);
        PutU32(b, 22, 1);
        b[26] = 1;
        b[28] = 16;
        PutU32(b, 30, 3);
        if (b.size() >= 66) {
            PutU32(b, 54, 0xF800);
            PutU32(b, 58, 0x07E0);
            PutU32(b, 62, 0x001F);
        }
        Dib dib;
        const bool masksInsideTheHeader = headerSize >= 52;
        EXPECT_EQ(masksInsideTheHeader, BmpFile::Parse(b, dib));
        EXPECT_EQ(masksInsideTheHeader, !dib.IsEmpty());
    }
}

TEST(BmpFile, RefusesPicturesBeyondASaneSizeWithAMessage)
{
    struct Case {
        int width;
        int height;
        bool tooLarge;
    };
    const Case cases[] = {
        {32768, 32768, true},  // 134 MB on disk at one bit, 4 GB of pixels expanded
        {16385, 1, true},     {1, -16385, true},   {16384, 3907, true},  // 64,012,288 pixels
        {16384, 3906, false}, {8000, 8000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Only the headers: a picture within the size is then refused for its missing pixels.
        std::vector<uint8_t> b = MakePaletteBmp(1, 1, 1);
        PutU32(b, 18, static_cast<uint32_t>(c.width));
        PutU32(b, 22, static_cast<uint32_t>(c.height));
        Dib dib;
        std::string message;
        EXPECT_FALSE(BmpFile::Parse(b, dib, message));
        EXPECT_EQ(c.tooLarge ? BmpFile::kTooLarge : BmpFile::kUnreadable, message);
    }
    testsupport::TempFolder folder;
    std::vector<uint8_t> b = MakePaletteBmp(1, 1, 1);
    PutU32(b, 18, 32768);
    PutU32(b, 22, 32768);
    BmpFile file;
    file.path = folder.Path() + "/huge.bmp";
    ASSERT_TRUE(BmpFile::WriteFile(file.path, b));
    EXPECT_FALSE(file.Load());
    EXPECT_EQ(BmpFile::kTooLarge, file.message);
    file.path = folder.Path() + "/missing.bmp";
    EXPECT_FALSE(file.Load());
    EXPECT_EQ(BmpFile::kNotOpened, file.message);
}

TEST(BmpFile, ReadsAShortPaletteWhenTheColourCountSaysSo)
{
    // 8 bits with only 2 colours stored: the pixels start right after the short palette.
    std::vector<uint8_t> full = MakePaletteBmp(4, 2, 8);
    const int rowSize = 4;
    std::vector<uint8_t> b(54 + 8 + rowSize * 2, 0);
    std::copy(full.begin(), full.begin() + 54 + 8, b.begin());
    std::copy(full.end() - rowSize * 2, full.end(), b.begin() + 54 + 8);
    PutU32(b, 2, static_cast<uint32_t>(b.size()));
    PutU32(b, 10, 54 + 8);
    PutU32(b, 46, 2);
    Dib dib;
    ASSERT_TRUE(BmpFile::Parse(b, dib));
    EXPECT_EQ(40u + 1024u, dib.info.size());
    EXPECT_EQ(Rgb(255, 0, 0), dib.ColorAt(0, 0));
    EXPECT_EQ(Rgb(0, 0, 255), dib.ColorAt(3, 0));
}

}  // namespace

// Pictures are converted a row at a time for drawing: every layout gives the colours pixel by
// pixel reading gives.
TEST(BmpFile, PixelsOfEveryLayoutAreTheColoursOfEachPixel)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> topDown = MakeTrueColourBmp(7, 3, 24);
    PutU32(topDown, 22, static_cast<uint32_t>(-3));
    const Case cases[] = {
        {"1 bit", MakePaletteBmp(13, 3, 1)},          {"4 bits", MakePaletteBmp(13, 3, 4)},
        {"8 bits", MakePaletteBmp(13, 3, 8)},         {"16 bits", MakeTrueColourBmp(13, 3, 16)},
        {"24 bits", MakeTrueColourBmp(13, 3, 24)},    {"32 bits", MakeTrueColourBmp(13, 3, 32)},
        {"5-6-5 bit fields", MakeBitFieldBmp(13, 3)}, {"top down", topDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dib dib;
        ASSERT_TRUE(BmpFile::Parse(c.bytes, dib));
        const std::vector<uint32_t> pixels = dib.Pixels();
        const int w = dib.Width();
        const int h = std::abs(dib.Height());
        ASSERT_EQ(static_cast<size_t>(w) * h, pixels.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(dib.ColorAt(x, y).value, pixels[static_cast<size_t>(y) * w + x])
                    << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(Dib().Pixels().empty());
}

// A file refused for the size its headers give was read whole first (seconds for a file of
// 134 MB); so was a file holding far more than its picture. The headers now decide, and no
// more than the picture's own bytes is read.
TEST(BmpFile, ReadsNoMoreOfAFileThanItsHeadersCallFor)
{
    const long long before = testsupport::BytesReadSoFar();
    if (before < 0) {
        GTEST_SKIP() << "the system does not tell the bytes a process reads";
    }
    constexpr uintmax_t kFileSize = 64u << 20;
    std::vector<uint8_t> huge = MakePaletteBmp(1, 1, 1);
    PutU32(huge, 18, 32768);
    PutU32(huge, 22, 32768);
    std::vector<uint8_t> beyondTheFile = MakeTrueColourBmp(1, 1, 24);
    PutU32(beyondTheFile, 2, 54 + 8000 * 3 * 8000);
    PutU32(beyondTheFile, 18, 8000);
    PutU32(beyondTheFile, 22, 8000);
    std::vector<uint8_t> small = MakeTrueColourBmp(100, 100, 24);
    PutU32(small, 2, static_cast<uint32_t>(kFileSize));  // the picture, then 64 MB of nothing
    struct Case {
        const char* what;
        const std::vector<uint8_t>& start;
        bool loads;
        const char* message;
    };
    const Case cases[] = {
        {"too large", huge, false, BmpFile::kTooLarge},
        {"pixels beyond the file", beyondTheFile, false, BmpFile::kUnreadable},
        {"a small picture in a large file", small, true, ""},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BmpFile file;
        file.path = folder.Path() + "/large.bmp";
        WriteLargeFile(file.path, c.start, kFileSize);
        const long long start = testsupport::BytesReadSoFar();
        EXPECT_EQ(c.loads, file.Load());
        EXPECT_LT(testsupport::BytesReadSoFar() - start, 1 << 20);
        EXPECT_EQ(c.message, file.message);
        if (c.loads) {
            EXPECT_EQ(Rgb(10 * 99 & 0xFF, 10 * 99 & 0xFF, 200), file.dib.ColorAt(99, 99));
        }
    }
}

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ui/canvas/SevenSegment.h"
#include "ui/draw/Painter.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;
using drawingtest::PixelAt;

const Color kFace = ColorOf(230, 230, 200);

// A clock cell of 100 x 40 with font width 20: the first digit spans columns 5..25, shrunk to
// 8..22 across and 5..34 down; segments are 2 pixels wide.
class SevenSegmentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        bitmap.Create(nullptr, 100, 40);
        painter.SetDC(&bitmap.DC());
        style.SetDefaults();
        style.fill.color = kFace;
        style.font.width = 20;
        style.font.height = 24;
        cell = CellPainter(&painter, &style, MakeRect(0, 0, 100, 40));
        digits.cell = &cell;
    }

    // Lit segments of the first digit, by sampling the middle of each segment.
    std::string Lit()
    {
        const int left = 8, right = 22, top = 5, bottom = 34, g = (top + bottom) / 2;
        const int probes[7][2] = {
            {15, top},
            {15, g},
            {15, bottom},
            {left, (top + g) / 2},
            {right, (top + g) / 2},
            {left, (g + bottom) / 2},
            {right, (g + bottom) / 2},
        };
        std::string lit;
        for (const auto& p : probes) {
            lit += PixelAt(bitmap, p[0], p[1]) == ColorOf(50, 50, 50) ? '1' : ' ';
        }
        return lit;
    }

    OffscreenBitmap bitmap;
    Painter painter;
    CellStyle style;
    CellPainter cell;
    SevenSegment digits;
};

TEST_F(SevenSegmentFixture, LightsTheSegmentsOfEachDigit)
{
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        const std::string text(1, static_cast<char>('0' + digit));
        digits.text = &text;
        digits.Draw();
        if (digit == 8) {
            drawingtest::SaveForInspection(bitmap, "seven-segment-8");
        }
        EXPECT_EQ(SevenSegment::Pattern(digit), Lit());
    }
    EXPECT_EQ(std::string("    1 1"), SevenSegment::Pattern(1));
}

TEST_F(SevenSegmentFixture, DrawsAShadowAndTheGreyBorderLines)
{
    const std::string text = "8";
    digits.text = &text;
    digits.Draw();
    EXPECT_EQ(ColorOf(130, 130, 130), PixelAt(bitmap, 15, 5 + 2));  // shadow under the top bar
    EXPECT_EQ(ColorOf(130, 130, 130), PixelAt(bitmap, 0, 20));      // line along x = 0
    EXPECT_EQ(ColorOf(130, 130, 130), PixelAt(bitmap, 50, 0));      // line along y = 0
    EXPECT_EQ(kFace, PixelAt(bitmap, 80, 20));
}

TEST_F(SevenSegmentFixture, WithoutATextOnlyTheBackgroundIsDrawn)
{
    digits.text = nullptr;
    digits.Draw();
    EXPECT_EQ(kFace, PixelAt(bitmap, 15, 5));
    SevenSegment unbound;
    unbound.Draw();  // no cell painter: nothing happens
}

TEST_F(SevenSegmentFixture, OtherCharactersAreDrawnAsText)
{
    const std::string text = "1:2";
    digits.text = &text;
    digits.Draw();
    drawingtest::SaveForInspection(bitmap, "seven-segment-clock");
    // The colon spans 26..38 (0.6 of the font width), so the '2' spans 39..59 and its upper
    // right segment, shrunk by 3, lies on x = 56.
    EXPECT_GT(drawingtest::CountDiffering(bitmap, MakeRect(26, 1, 38, 39), kFace), 0);
    EXPECT_EQ(ColorOf(50, 50, 50), PixelAt(bitmap, 56, 12));
    EXPECT_NE(ColorOf(50, 50, 50), PixelAt(bitmap, 42, 12));  // upper left stays dark
}

}  // namespace

#include <algorithm>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "ui/draw/LinePrinter.h"
#include "ui/draw/Painter.h"

namespace {

using drawingtest::ColorOf;
using drawingtest::MakeRect;

const Color kWhite = ColorOf(255, 255, 255);

class LinePrinterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        bitmap.Create(nullptr, 200, 100);
        painter.SetDC(&bitmap.DC());
        painter.FillRect(MakeRect(0, 0, 200, 100), kWhite);
        printer.SetDefaults();
        printer.style.font.height = 14;
        printer.style.font.width = 7;
        printer.area = CellPainter(&painter, &printer.style, MakeRect(10, 10, 109, 69));
        printer.Home();
    }

    OffscreenBitmap bitmap;
    Painter painter;
    LinePrinter printer;
};

TEST_F(LinePrinterFixture, DefaultsAndRoomForLines)
{
    EXPECT_EQ(20, printer.lineHeight);
    EXPECT_EQ(ColorOf(230, 230, 200), printer.style.fill.color);
    // 60 pixels high: three lines of 20 fit, a fourth does not.
    for (int line = 0; line < 3; ++line) {
        EXPECT_TRUE(printer.HasRoom());
        printer.NewLine();
    }
    EXPECT_FALSE(printer.HasRoom());
    EXPECT_EQ(MakeRect(0, 0, 0, 0), printer.LineRect("碁"));
    printer.y = -1;
    EXPECT_FALSE(printer.HasRoom());
}

TEST_F(LinePrinterFixture, LineRectAdvancesPastTheWrittenText)
{
    const int w = painter.TextWidth("黒番", printer.style.font);
    const Rect first = printer.LineRect("黒番");
    EXPECT_EQ(MakeRect(10, 10, 10 + w - 1, 10 + 14), first);
    EXPECT_EQ(w, printer.x);
    const Rect second = printer.LineRect("白番");
    EXPECT_EQ(10 + w, second.left);
    // Too long for the rest of the line: cut, and the rectangle ends at the area's edge.
    const Rect third = printer.LineRect("あいうえおかきくけこさしすせそ");
    EXPECT_EQ(109, third.right);
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(110, 10, 199, 30), kWhite));
    EXPECT_EQ(MakeRect(0, 0, 0, 0), printer.LineRect(""));
}

TEST_F(LinePrinterFixture, WrappedTextUsesTheLinesThatFit)
{
    printer.WriteWrapped("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    drawingtest::SaveForInspection(bitmap, "line-printer");
    EXPECT_EQ(60, printer.y);  // three lines, then no room
    EXPECT_GT(drawingtest::CountDiffering(bitmap, MakeRect(10, 50, 109, 69), kWhite), 0);
    EXPECT_EQ(0, drawingtest::CountDiffering(bitmap, MakeRect(10, 70, 199, 99), kWhite));
}

TEST_F(LinePrinterFixture, WrappingIntoALineNarrowerThanACharacterEnds)
{
    printer.area.rect = MakeRect(10, 10, 11, 69);
    printer.WriteWrapped("碁盤");
    EXPECT_EQ(40, printer.y);
}

// A wrapped text's first rows are cut out as WriteWrapped writes them, and the rows after them
// only counted, as many as cutting them out gives: kanji, words, columns parted by tabs, and a
// line narrower than one character, which takes a row for each.
TEST_F(LinePrinterFixture, RowsPastThoseCutOutAreCountedAsCuttingGivesThem)
{
    std::string kanji;
    std::string words;
    std::string table;
    for (int i = 0; i < 60; ++i) {
        kanji += "黒は左辺の模様を広げるべきです。";
        words += "Will white live? If black plays at Q16, it is ko. ";
        table += std::to_string(i) + "\t黒\tQ16\t";
    }
    for (const int right : {109, 107, 11}) {
        printer.area.rect = MakeRect(10, 10, right, 69);
        for (const std::string& text : {kanji, words, table}) {
            SCOPED_TRACE(testing::Message() << right << ": " << text.substr(0, 12));
            const LinePrinter::WrappedRows all = printer.CutWrapped(text, INT_MAX, false);
            EXPECT_FALSE(all.cut);
            ASSERT_GT(all.rows.size(), 3u);
            for (const int most : {0, 1, 3}) {
                const LinePrinter::WrappedRows cut = printer.CutWrapped(text, most, true);
                ASSERT_EQ(static_cast<size_t>(most), cut.rows.size());
                EXPECT_TRUE(cut.cut);
                EXPECT_TRUE(std::equal(cut.rows.begin(), cut.rows.end(), all.rows.begin()));
                EXPECT_EQ(static_cast<int>(all.rows.size()) - most, cut.more);
            }
            // WriteWrapped writes the rows there is room for.
            printer.Home();
            printer.WriteWrapped(text);
            EXPECT_EQ(60, printer.y);
        }
    }
}

TEST_F(LinePrinterFixture, DrawBitmapKeepsTheCursor)
{
    OffscreenBitmap stone;
    stone.Create(nullptr, 8, 8);  // black
    printer.x = 5;
    printer.DrawBitmap(stone);
    EXPECT_EQ(5, printer.x);
    EXPECT_EQ(ColorOf(0, 0, 0), drawingtest::PixelAt(bitmap, 15, 10));
    EXPECT_EQ(ColorOf(0, 0, 0), drawingtest::PixelAt(bitmap, 22, 17));
}

}  // namespace

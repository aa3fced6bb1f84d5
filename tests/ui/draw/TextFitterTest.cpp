#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TabTexts.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/Painter.h"
#include "ui/draw/TextFitter.h"

namespace {

// A painter on a bitmap of its own with a font of letters about 13 pixels wide and 26 high,
// whose tab stops are 80 pixels apart.
class FitterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        bitmap.Create(nullptr, 1, 1);
        painter.SetDC(&bitmap.DC());
        font.SetDefaults();
        font.height = 26;
        font.width = 13;
        painter.Fonts().Select(font);
    }
    void TearDown() override
    {
        painter.Fonts().Release();
        painter.SetDC(nullptr);
    }

    int Extent(const std::string& text) const { return painter.GetDC()->GetTextExtent(text).cx; }

    // The most characters from `from` whose piece, measured whole as the painter draws it,
    // is no wider than the limit.
    static int FitMeasuredWhole(const TextFitter& fitter, int from, int limit)
    {
        int end = from;
        while (end < fitter.Count() && fitter.Extent(fitter.Chars(from, end + 1)) <= limit) {
            ++end;
        }
        return end;
    }

    OffscreenBitmap bitmap;
    Painter painter;
    FontStyle font;
};

}  // namespace

// A tab takes the room to the next tab stop from where the piece starts, as the painter draws
// it: a row holds a tab that fits after what stands before it, and a table of columns parted by
// tabs keeps on one row what fits there. From every character of every text the fitter finds
// the piece that the painter, measuring it whole, finds.
TEST_F(FitterFixture, ATabIsMeasuredWhereItStands)
{
    ASSERT_EQ(Extent("\t"), 80);
    ASSERT_EQ(Extent("r\t"), 80);
    ASSERT_LT(Extent("r"), 40);
    struct Case {
        std::string text;
        int limit;
        int fitFromStart;
    };
    const Case cases[] = {
        {"r\t", 80, 2},
        {"r\t", 79, 1},
        {"\t", 80, 1},
        {"\t\t\t", 200, 2},
        {"黒\t白\t黒\t白\t黒\t白", 299, 7},
        {"A\t10目\tB\t5目\tC\t持碁", 400, 13},
        {"abc def\tghi\t\tjkl mno pqr", 250, 12},
        {"　　黒の厚み\t白の実利", 150, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.text) + " in " + std::to_string(c.limit));
        TextFitter fitter(painter, c.limit);
        fitter.Load(c.text);
        EXPECT_EQ(c.fitFromStart, fitter.Fit(0));
        for (int from = 0; from < fitter.Count(); ++from) {
            SCOPED_TRACE(from);
            EXPECT_EQ(FitMeasuredWhole(fitter, from, c.limit), fitter.Fit(from));
        }
    }
}

// Blanks are spaces, tabs and full-width spaces; a row's text ends before the blanks that end it.
TEST_F(FitterFixture, BlanksAreSpacesTabsAndFullWidthSpaces)
{
    TextFitter fitter(painter, 1000);
    fitter.Load("黒 \t　白\t");
    ASSERT_EQ(6, fitter.Count());
    const bool blanks[] = {false, true, true, true, false, true};
    for (int i = 0; i < fitter.Count(); ++i) {
        EXPECT_EQ(blanks[i], fitter.IsBlank(i)) << i;
    }
    EXPECT_EQ(0, fitter.SkipBlanks(0));
    EXPECT_EQ(4, fitter.SkipBlanks(1));
    EXPECT_EQ(6, fitter.SkipBlanks(5));
    EXPECT_EQ(1, fitter.TextEnd(0, 4));
    EXPECT_EQ(5, fitter.TextEnd(0, 6));
    EXPECT_EQ(2, fitter.TextEnd(2, 4));
}

// A row only counted is found from the characters' widths alone once one piece measured whole
// has shown that the font draws characters as wide together as apart: every row is the one
// measuring finds (a table of tabs, blanks and a word too long for a row among them), and after
// the first row nothing more is measured, where finding each row measures it.
TEST_F(FitterFixture, RowsOnlyCountedAreFoundFromTheWidthsOfTheirCharacters)
{
    std::string kanji;
    std::string latin;
    std::string table;
    for (int i = 0; i < 200; ++i) {
        kanji += "黒は左辺の模様を広げるべきです。";
        latin += "Will white live? If black plays at Q16, it is ko. ";
        table += std::to_string(i) + "\tQ16\t黒\t0:41\t";
    }
    const std::string word(300, 'q');
    for (const std::string& text : {kanji, latin, table, latin + word + kanji}) {
        for (const int limit : {251, 600}) {
            SCOPED_TRACE(testing::Message()
                         << testsupport::Readable(text.substr(0, 20)) << " in " << limit);
            TextFitter measured(painter, limit);
            measured.Load(text);
            TextFitter counted(painter, limit);
            counted.Load(text);
            int rows = 0;
            for (int from = 0; from < measured.Count(); ++rows) {
                const int end = std::max(measured.Fit(from), from + 1);
                ASSERT_EQ(end, std::max(counted.FitCounted(from), from + 1)) << "row " << rows;
                from = end;
            }
            EXPECT_GE(measured.PiecesMeasured(), rows - 1);
            EXPECT_EQ(1, counted.PiecesMeasured());
        }
    }
}

// A tab's width depends on where it stands, and so does a lead byte that a tab follows (the
// painter draws a sign for it and then the tab): a row only counted, from the characters'
// widths, holds what the same row measured whole holds, from every character of texts with tabs
// anywhere, with nothing measured after the first piece. The width of a text written as one row
// is found from its characters' widths as the painter measures it whole; their widths added up,
// each tab a whole tab stop, are never less.
TEST_F(FitterFixture, RowsOnlyCountedHoldWhatMeasuredRowsHoldWhereverTheirTabsStand)
{
    for (const std::string& line : tabtexts::Lines()) {
        const std::string text = tabtexts::Repeated(line, 3);
        for (const int limit : {80, 150, 400}) {
            SCOPED_TRACE(testsupport::Readable(line) + " in " + std::to_string(limit));
            TextFitter measured(painter, limit);
            measured.Load(text);
            TextFitter counted(painter, limit);
            // A piece measured whole shows the font draws characters as wide together as apart.
            counted.Load("黒は左辺の模様を広げるべきです。");
            counted.Fit(0);
            counted.Load(text);
            for (int from = 0; from < counted.Count(); ++from) {
                ASSERT_EQ(FitMeasuredWhole(measured, from, limit), counted.FitCounted(from))
                    << "from " << from;
            }
            EXPECT_EQ(1, counted.PiecesMeasured());
        }
        SCOPED_TRACE(testsupport::Readable(line));
        TextFitter fitter(painter, 1000);
        fitter.Load(text);
        for (int end = 1; end <= fitter.Count(); ++end) {
            const std::string_view piece = fitter.Chars(0, end);
            const int extent = fitter.Extent(piece);
            EXPECT_EQ(extent, fitter.RowWidth(piece, INT_MAX)) << end << " characters";
            EXPECT_GE(fitter.WidthOf(piece, INT_MAX), extent) << end << " characters";
        }
    }
}

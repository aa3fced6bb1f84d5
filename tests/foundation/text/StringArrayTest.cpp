/*
 * Checks StringArray, a list of texts numbered from 1, and StringTable, whose rows are such lists.
 * Text goes in through the splitting calls and comes out by position, by search or as a range
 * across lines. Positions outside the array or table read as empty text and swallow writes, so
 * callers may index without checking first. Searches report 0, or the point {0, 0}, when they find
 * nothing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text/StringArray.h"
#include "foundation/text/StringTable.h"
#include "support/TestSupport.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringArray, OutOfRangeReadsGiveEmptyTextAndWritesAreForgotten)
{
    StringArray a;
    a.Add("x");
    EXPECT_EQ("", a[0]);
    EXPECT_EQ("", a[2]);
    // Neither write may leave a trace in the text that out-of-range reads share: a[2] and
    // GetDefault() still read empty afterwards, and the array does not grow.
    a[2] = "junk";
    a[0] += "more";
    EXPECT_EQ("", a[2]);
    EXPECT_EQ("", a.GetDefault());
    EXPECT_EQ(1, a.GetCount());
}

TEST(StringArray, SplitsKeepingEmptyPiecesButNotATrailingOne)
{
    struct Case {
        std::string text;
        std::string separator;
        Pieces expected;
    };
    // A separator closes the piece before it and opens no new one at the end of the text, so
    // "a,b," gives two pieces, "," gives one empty piece and "" gives none.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b"}},
        {",a", ",", {"", "a"}},
        {",", ",", {""}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"a\r\nb\r\n", "\r\n", {"a", "b"}},
        {"a\r\n\r\nb", "\r\n", {"a", "", "b"}},
        {"a::b::", "::", {"a", "b"}},
        // Trail bytes that look like the separator never cut.
        {"表\\ソ\\x", "\\", {"表", "ソ", "x"}},
        {"×~a~", "~", {"×", "a"}},
        {"表示,ソフト", ",", {"表示", "ソフト"}},
        // Pieces never overlap: the walk goes on after the separator it cut at.
        {"a:::b", "::", {"a", ":b"}},
        {"::::", "::", {"", ""}},
        // A lead byte cut off at the end stays with its piece.
        {"a,\x95", ",", {"a", "\x95"}},
        {"\x95,a", ",", {"\x95,a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.text));
        StringArray a;
        a.Split(c.text, c.separator, true);
        EXPECT_EQ(c.expected, a.Items());
    }
}

TEST(StringArray, SplitAppendsUnlessAskedToClear)
{
    StringArray a;
    a.SplitByChar("a,b", ',', true);
    a.SplitByChar("c", ',', false);
    EXPECT_EQ((Pieces{"a", "b", "c"}), a.Items());
    a.AddLines("d\r\ne\r\n");
    a.AddLines("");
    EXPECT_EQ((Pieces{"a", "b", "c", "d", "e"}), a.Items());
    a.SplitByChar("z", ',', true);
    EXPECT_EQ((Pieces{"z"}), a.Items());
}

TEST(StringArray, FindsAndAddsUnique)
{
    StringArray a;
    a.AddUnique("黒");
    a.AddUnique("白");
    a.AddUnique("黒");
    EXPECT_EQ(2, a.GetCount());
    EXPECT_EQ(2, a.Find("白"));
    EXPECT_EQ(0, a.Find("白 "));
    StringArray b;
    EXPECT_EQ(2, b.Assign(a));
    EXPECT_EQ(a.Items(), b.Items());
}

TEST(StringArray, RangesAndPositionsAcrossLines)
{
    StringArray lines;
    lines.Split("abc\r\nde\r\nfghi", "\r\n", true);
    EXPECT_EQ("bcdefg", lines.GetRangeText(2, 1, 2, 3));
    EXPECT_EQ("b", lines.GetRangeText(2, 1, 2, 1));
    EXPECT_EQ("cde", lines.GetRangeText(3, 1, 9, 2));  // clipped to the line
    EXPECT_EQ("", lines.GetRangeText(1, 5, 3, 6));     // missing lines read as empty

    EXPECT_EQ((Point{2, 1}), lines.NextPosition(Point{1, 1}));
    EXPECT_EQ((Point{1, 2}), lines.NextPosition(Point{3, 1}));
    EXPECT_EQ((Point{0, 0}), lines.NextPosition(Point{4, 3}));

    StringArray quoted;
    quoted.Split("a\",\"b,c\r\n\"x,y\r\nz,", "\r\n", true);
    EXPECT_EQ((Point{6, 1}), quoted.FindCharFrom(',', 1, 1));
    EXPECT_EQ((Point{2, 3}), quoted.FindCharFrom(',', 1, 7));  // line 2's quote is not closed
    EXPECT_EQ((Point{0, 0}), quoted.FindCharFrom(';', 1, 1));
}

TEST(StringTable, ParsesRowsAndCells)
{
    StringTable t;
    t.ParseText("1\t2\r\n3");
    ASSERT_EQ(2, t.GetCount());
    EXPECT_EQ((Pieces{"1", "2"}), t[1].Items());
    EXPECT_EQ((Pieces{"3"}), t[2].Items());
    EXPECT_EQ(2, t.MaxColumns());

    // The tab after "b" adds no cell, while the blank line still counts as a row, one without
    // cells.
    t.ParseText("a\t\tb\t\r\n\r\nc\r\n");
    ASSERT_EQ(3, t.GetCount());
    EXPECT_EQ((Pieces{"a", "", "b"}), t[1].Items());
    EXPECT_EQ(0, t[2].GetCount());
    EXPECT_EQ("c", t.Cell(3, 1));

    t.ParseText("");
    EXPECT_EQ(0, t.GetCount());
    EXPECT_EQ(0, t.MaxColumns());
}

TEST(StringTable, OutOfRangeCellsAreEmptyAndStayEmpty)
{
    StringTable t;
    t.Resize(2, 3);
    t.Cell(2, 3) = "x";
    EXPECT_EQ("x", t.Cell(2, 3));
    t.Cell(3, 1) = "lost";
    t.Cell(1, 4) = "lost";
    t.Cell(0, 0) = "lost";
    EXPECT_EQ("", t.Cell(3, 1));
    EXPECT_EQ("", t.Cell(1, 4));
    EXPECT_EQ("", t.Cell(0, 0));
    EXPECT_EQ(3, t[1].GetCount());
    EXPECT_EQ(0, t[5].GetCount());
    t.Resize(1, 1);
    EXPECT_EQ("", t.Cell(1, 1));
}

}  // namespace

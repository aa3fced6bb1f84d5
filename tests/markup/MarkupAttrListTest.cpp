/*
 * Hands MarkupAttrList the attribute part of a tag as plain text and checks how it is cut into
 * names and values and how the values turn into numbers, colours, sizes, margins, weights and a
 * font style. The lists come from Attrs, and the typed readers are then called on them. A reader's
 * default stands for an absent attribute; a value that is present but empty or not a number reads
 * as 0. The defaults given here therefore differ from the parsed results the cases expect.
 */
#include <gtest/gtest.h>

#include "markup/MarkupAttrList.h"
#include "markup/MarkupCodes.h"
#include "support/TestSupport.h"

namespace {

// Takes the text without the tag's name and brackets. The list is returned by value, so a table
// case can call a reader straight on the result.
MarkupAttrList Attrs(const char* text)
{
    MarkupAttrList list;
    list.Parse(text);
    return list;
}

Color Rgb(int r, int g, int b)
{
    Color c;
    c.Set(r, g, b);
    return c;
}

}  // namespace

TEST(MarkupAttrList, SplitsAtBlanksOutsideQuotes)
{
    MarkupAttrList list =
        Attrs("Name=\"a b\"   value=x=y checked HREF=\"c.txt\" src=\"open name=z");
    ASSERT_EQ(5, list.GetCount());
    // The first '=' parts the name from the value, so value=x=y keeps x=y. Names match whatever
    // their case: Name and HREF are both found.
    EXPECT_EQ("a b", list.Text(MarkupAttrCode::kName));
    EXPECT_EQ("x=y", list.Text(MarkupAttrCode::kValue));
    // Positions start at 1, so this is checked. A word without '=' stays in the list with the
    // unknown code and counts among the five.
    EXPECT_EQ(MarkupAttrCode::kUnknown, list[3].code);
    EXPECT_EQ("", list[3].value);
    EXPECT_EQ("c.txt", list.Text(MarkupAttrCode::kHref));
    // An opening quote without its closing one is dropped; the blank inside the open quote
    // does not separate.
    EXPECT_EQ("open name=z", list.Text(MarkupAttrCode::kSrc));
    EXPECT_EQ("", list.Text(MarkupAttrCode::kFname));
}

TEST(MarkupAttrList, TheFirstAttributeOfACodeCounts)
{
    MarkupAttrList list = Attrs("bgcolor=#0000ff color=#ff0000 tops=3 tops=9");
    // Colour answers to bgcolor and color alike, and the earlier one in the text wins: blue is
    // taken and the red after it is passed over.
    EXPECT_EQ(Rgb(0, 0, 255), list.Colour(Rgb(1, 2, 3)));
    EXPECT_EQ(3, list.Int(MarkupAttrCode::kTops, 0));
}

TEST(MarkupAttrList, ReadsIntegersTheWayAtoiDoes)
{
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so 12px gives 12. An empty value gives 0; the default 99 is left for the last case,
    // where left is absent.
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"left=12px", 12}, {"left=-5", -5}, {"left=\" 7\"", 7},
                 {"left=x", 0},     {"left=", 0},    {"other=4", 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, Attrs(c.text).Int(MarkupAttrCode::kLeft, 99));
    }
}

TEST(MarkupAttrList, ReadsColoursInBase36AndAsTriples)
{
    // A leading '#' means two digits for each component; other values are split at commas. Results
    // keep their low 8 bits, so 300 becomes 300 - 256 = 44.
    const struct {
        const char* text;
        Color expected;
    } cases[] = {
        {"color=#FF0000", Rgb(255, 0, 0)},
        {"color=255,0,0", Rgb(255, 0, 0)},
        {"color=\"40, 100, 80\"", Rgb(40, 100, 80)},
        {"color=#ffzz00", Rgb(255, 83, 0)},  // 16 * 35 + 35 = 595, kept to 8 bits
        {"color=#12", Rgb(18, 0, 0)},        // missing digits read as 0
        {"color=#1-2-3-", Rgb(16, 32, 48)},  // other characters read as 0
        {"color=300,0,0", Rgb(44, 0, 0)},
        {"color=200", Rgb(200, 200, 200)},  // missing fields repeat the last one
        {"color=10,20", Rgb(10, 20, 20)},
        {"bgcolor=0,128,255", Rgb(0, 128, 255)},
        {"color=", Rgb(0, 0, 0)},
        {"size=1", Rgb(7, 7, 7)},  // absent: the default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, Attrs(c.text).Colour(Rgb(7, 7, 7)));
    }
}

TEST(MarkupAttrList, ReadsSizesMarginsAndWeights)
{
    Point fallback;
    fallback.Set(6, 14);
    // A single number serves as width and height, and a third one is ignored. The fallback of 6 by
    // 14 shows when size is absent.
    const struct {
        const char* text;
        int width, height;
    } sizes[] = {{"size=8,16", 8, 16},
                 {"size=\"8,16\"", 8, 16},
                 {"size=8", 8, 8},
                 {"size=10,20,30", 10, 20},
                 {"other=1", 6, 14}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.text);
        Point size = Attrs(c.text).Size(fallback);
        EXPECT_EQ(c.width, size.x);
        EXPECT_EQ(c.height, size.y);
    }
    // Margins takes no default, so an absent yohaku gives four zeros. Missing fields repeat the
    // last one given: 5,10 becomes 5, 10, 10, 10.
    const struct {
        const char* text;
        Rect expected;
    } margins[] = {{"yohaku=10,20,30,40", {10, 20, 30, 40}},
                   {"yohaku=5,10", {5, 10, 10, 10}},
                   {"yohaku=5", {5, 5, 5, 5}},
                   {"other=5", {0, 0, 0, 0}}};
    for (const auto& c : margins) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, Attrs(c.text).Margins());
    }
    // Positive values become 700, be it 1 or 5, while 0 and -3 pass through unchanged. The x reads
    // as 0 and stays 0; the default 400 needs bold to be absent.
    const struct {
        const char* text;
        int weight;
    } weights[] = {{"bold=1", 700}, {"bold=5", 700}, {"bold=0", 0},
                   {"bold=-3", -3}, {"bold=x", 0},   {"other=1", 400}};
    for (const auto& c : weights) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.weight, Attrs(c.text).Weight(400));
    }
    EXPECT_DOUBLE_EQ(0.7, Attrs("bghalf=0.7").Real(MarkupAttrCode::kBgHalf, 0.0));
    EXPECT_DOUBLE_EQ(0.25, Attrs("other=1").Real(MarkupAttrCode::kBgHalf, 0.25));
}

TEST(MarkupAttrList, AppliesOnlyTheGivenFontAttributes)
{
    // AppliedTo gives back a new style, so the second call starts from base again and not from the
    // changed one.
    FontStyle base;
    base.SetLook(6, 14, false, Rgb(1, 2, 3));
    const FontStyle all = Attrs("size=8,16 bold=1 color=10,20,30").AppliedTo(base);
    EXPECT_EQ(8, all.width);
    EXPECT_EQ(16, all.height);
    EXPECT_EQ(700, all.weight);
    EXPECT_EQ(Rgb(10, 20, 30), all.color);
    const FontStyle none = Attrs("other=1").AppliedTo(base);
    EXPECT_EQ(base.width, none.width);
    EXPECT_EQ(base.height, none.height);
    EXPECT_EQ(base.weight, none.weight);
    EXPECT_EQ(base.color, none.color);
}

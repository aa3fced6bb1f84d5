/*
 * Checks how integers, reals and lists of numbers become text. Integer widths are tested twice,
 * against a table of fixed results and against printf over a grid of values and widths. Reals come
 * in two forms: shortest, without trailing zeros, and fixed, where the width counts only the
 * integer part. A width of 0 yields an empty string in the width-taking calls.
 */
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text/StrUtil.h"
#include "support/TestSupport.h"

namespace {

TEST(StrUtilNumbers, FormatsIntegersWithWidths)
{
    struct Case {
        int value;
        int width;
        bool zeroFill;
        const char* expected;
    };
    // A positive width pads on the left and a negative one on the right, where zero fill has no
    // effect. The sign counts towards the width and stays in front of the zeros: -12 in width 5 is
    // "-0012". Longer numbers are kept whole.
    const Case cases[] = {
        {7, 3, true, "007"},
        {7, 0, true, ""},
        {7, 2, false, " 7"},
        {-12, 0, false, ""},
        {-12, 5, true, "-0012"},
        {12345, 3, false, "12345"},
        {0, 1, false, "0"},
        {-7, 3, false, " -7"},
        {7, -3, true, "7  "},
        {-7, -4, false, "-7  "},
        {-2147483647 - 1, 12, true, "-02147483648"},
        {2024, 4, true, "2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " width " + std::to_string(c.width));
        EXPECT_EQ(c.expected, StrUtil::FromIntWidth(c.value, c.width, c.zeroFill));
    }
    EXPECT_EQ(" 7", StrUtil::FromIntPadded(7, 2));
    EXPECT_EQ("-12", StrUtil::FromInt(-12));
    EXPECT_EQ("0", StrUtil::FromInt(0));
    EXPECT_EQ("-2147483648", StrUtil::FromInt(-2147483647 - 1));
    EXPECT_EQ("1234567890123", StrUtil::FromLong(1234567890123L));
}

TEST(StrUtilNumbers, WidthFormattingAgreesWithPrintf)
{
    const int values[] = {0, 1, -1, 9, -9, 10, 2024, -305, 99999, 2147483647, -2147483647 - 1};
    for (int value : values) {
        for (int width = -14; width <= 14; ++width) {
            for (bool zeroFill : {false, true}) {
                if (width == 0) {
                    // Printf would print the number for width 0, while FromIntWidth gives an empty
                    // string, so the two cannot be compared there.
                    continue;
                }
                char format[16];
                // The format is itself formatted: "%%%dd" with width 5 gives "%5d". With zero fill
                // and width -14 it gives "%0-14d", where printf lets the minus flag override the
                // zero.
                std::snprintf(format, sizeof format, zeroFill ? "%%0%dd" : "%%%dd", width);
                char expected[64];
                std::snprintf(expected, sizeof expected, format, value);
                SCOPED_TRACE(std::string(format) + " " + std::to_string(value));
                EXPECT_EQ(expected, StrUtil::FromIntWidth(value, width, zeroFill));
            }
        }
    }
}

TEST(StrUtilNumbers, WritesRealsWithoutTrailingZeros)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Only zeros after the decimal point are dropped, so 10.0 stays "10". A value too small for
    // the decimals kept, such as 1e-7, becomes plain "0".
    const Case cases[] = {
        {2.5, "2.5"},   {3.0, "3"},   {-0.125, "-0.125"}, {10.0, "10"}, {0.0, "0"},
        {100.0, "100"}, {0.1, "0.1"}, {-3.0, "-3"},       {1e-7, "0"},  {6.05, "6.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, StrUtil::FromDouble(c.value));
    }
}

TEST(StrUtilNumbers, FormatsRealsWithIntegerWidthAndPrecision)
{
    // The full width is integer width + 1 for the point + decimals: 2 + 1 + 1 = 4, so 5.5 gains
    // one leading zero.
    EXPECT_EQ("05.5", StrUtil::FromDoubleWidthZero(5.5, 2, 1));
    EXPECT_EQ("12.5", StrUtil::FromDoubleWidthZero(12.5, 2, 1));
    EXPECT_EQ("123.0", StrUtil::FromDoubleWidthZero(123.0, 2, 1));  // never cut
    EXPECT_EQ(" 5.50", StrUtil::FromDoubleWidth(5.5, 2, 2));
    EXPECT_EQ("  5.50", StrUtil::FromDoubleWidth(5.5, 3, 2));
    EXPECT_EQ("", StrUtil::FromDoubleWidth(5.5, 0, 2));
    EXPECT_EQ(" 6", StrUtil::FromDoubleWidth(5.5, 2, 0));  // no decimals, no misread double

    EXPECT_EQ("%04.1f", StrUtil::BuildNumberFormat(2, 1, true));
    // Without decimals the format is for an int. Giving it a double would be undefined, so a
    // caller must convert first.
    EXPECT_EQ("%3d", StrUtil::BuildNumberFormat(3, 0, false));
    EXPECT_EQ("%03d", StrUtil::BuildNumberFormat(3, 0, true));
    EXPECT_EQ("", StrUtil::BuildNumberFormat(0, 2, true));
}

TEST(StrUtilNumbers, BuildsSpacesAndLineBreaks)
{
    EXPECT_EQ("\r\n", StrUtil::NewLine());
    EXPECT_EQ("   ", StrUtil::Spaces(3));
    EXPECT_EQ("", StrUtil::Spaces(0));
    EXPECT_EQ("", StrUtil::Spaces(-4));
}

}  // namespace

TEST(StrUtilNumbers, NumberListsShowRunsByTheirEnds)
{
    struct Case {
        std::vector<int> numbers;
        const char* text;
    };
    // Numbers are sorted and duplicates dropped, then three or more in a row shrink to their ends:
    // 9, 1, 2, 3, 5, 10, 3 becomes 1 to 3, 5, 9, 10. A run of only two, such as 9 and 10, is
    // listed singly.
    const Case cases[] = {
        {{}, ""},
        {{7}, "7"},
        {{1, 3, 4, 5}, "1・3～5"},
        {{2, 1}, "1・2"},
        {{9, 1, 2, 3, 5, 10, 3}, "1～3・5・9・10"},
        {{12, 13, 14, 15, 280}, "12～15・280"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_SJIS_EQ(c.text, StrUtil::NumberList(c.numbers));
    }
}

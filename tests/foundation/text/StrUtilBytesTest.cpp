/*
 * Covers the byte-level helpers: matching, copying, number parsing and searching within a stretch
 * of a text. Positions count bytes from 1, and the searches answer 0 when nothing is found. A
 * stretch that runs past the end of the text is clipped to it.
 */
#include <gtest/gtest.h>

#include "foundation/text/StrUtil.h"
#include "support/TestSupport.h"

namespace {

TEST(StrUtilBytes, MatchesAndCopiesInsideTheText)
{
    EXPECT_TRUE(StrUtil::StartsWith("abc", ""));
    EXPECT_TRUE(StrUtil::StartsWith("abc", "ab"));
    EXPECT_FALSE(StrUtil::StartsWith("a", "ab"));
    EXPECT_TRUE(StrUtil::MatchesAt("abc", "bc", 2));
    EXPECT_FALSE(StrUtil::MatchesAt("abc", "cd", 3));
    EXPECT_FALSE(StrUtil::MatchesAt("abc", "a", 0));
    EXPECT_TRUE(StrUtil::MatchesAt("abc", "", 9));
    // A NUL byte ends the copy, although the string holds five bytes.
    EXPECT_EQ("ab", StrUtil::MidBytes(std::string("ab\0cd", 5), 1, 5));
    std::string out = "old";
    EXPECT_EQ(2, StrUtil::CopyBytes("abc", 2, out, 5));
    EXPECT_EQ("bc", out);
    EXPECT_EQ(4, StrUtil::ByteCountOfChars("a表b", 1, 3));
    // The start is a byte position but the length counts characters: from byte 3, "ソ" and "x" make
    // 2 + 1 = 3 bytes.
    EXPECT_EQ(3, StrUtil::CopyChars("表ソx", 3, 2, out));
    EXPECT_SJIS_EQ("ソx", out);
}

TEST(StrUtilBytes, ParsesNumbersInByteRanges)
{
    struct Case {
        const char* text;
        int pos;
        int n;
        double expected;
    };
    const Case cases[] = {
        {"6.5", 1, 3, 6.5},     {"5.50", 1, 4, 5.5},  {"-0.5", 1, 4, -0.5}, {" +7", 1, 3, 7.0},
        {"1.2.3", 1, 5, 1.2},   {"12 3", 1, 4, 12.0}, {"x6.5", 1, 4, 0.0},  {"6.5", 1, 0, 0.0},
        {"KM[6.5]", 4, 3, 6.5}, {"6.5", 2, 99, 0.5},  {"6.5", 9, 2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(c.expected, StrUtil::ParseDoubleAt(c.text, c.pos, c.n));
    }
    // The length is clipped to the text: nothing past its end is read.
    std::string storage = "12345";
    // The view ends after "12" while more digits follow in memory, so a parser that ran on to the
    // terminator would return 12345.
    std::string_view field(storage.data(), 2);
    EXPECT_EQ(12, StrUtil::ParseIntAt(field, 1, 5));
    EXPECT_DOUBLE_EQ(12.0, StrUtil::ParseDoubleAt(field, 1, 5));
}

TEST(StrUtilBytes, FindsBytesInRanges)
{
    EXPECT_EQ(0, StrUtil::FindByteInRange("Z", 1, 1, 'A', 'Z'));  // high is excluded
    EXPECT_EQ(2, StrUtil::FindByteInRange("aBc", 1, 3, 'A', 'Z'));
    EXPECT_EQ(0, StrUtil::FindByteInRange("aBc", 3, 2, 'A', 'Z'));
    EXPECT_EQ(0, StrUtil::FindByteInRange("aBc", 1, 99, 'x', 'z'));
    // 0x5B "[" as the trail byte of 83 5B (ー is 81 5B) is not a bracket.
    const std::string text = "ー[";
    EXPECT_EQ(3, StrUtil::FindSingleByte(text, 1, 3, '['));
    // The search takes its start for the first byte of a character. Begun at byte 2, it reads the
    // trail byte 5B as a bracket, so a caller must pass a character start.
    EXPECT_EQ(2, StrUtil::FindSingleByte(text, 2, 3, '['));  // counted from a trail byte
    EXPECT_EQ(0, StrUtil::FindSingleByte(text, 1, 2, '['));
    EXPECT_EQ(0, StrUtil::FindSingleByte(text, 1, 99, ']'));
}

}  // namespace

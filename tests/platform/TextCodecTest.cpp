#include <gtest/gtest.h>

#include "platform/TextCodec.h"
#include "support/TestSupport.h"

namespace {

// The literals below are compiled to Shift-JIS; the u8 literals stay UTF-8.
TEST(TextCodec, RoundTripsTrailBytesThatLookLikeAscii)
{
    struct Case {
        std::string sjis;
        std::string utf8;
    };
    const Case cases[] = {
        {"表", reinterpret_cast<const char*>(u8"表")},
        {"ソ", reinterpret_cast<const char*>(u8"ソ")},
        {"×", reinterpret_cast<const char*>(u8"×")},
        {"データ\\~", reinterpret_cast<const char*>(u8"データ\\~")},
        {"ｱｲｳ", reinterpret_cast<const char*>(u8"ｱｲｳ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.sjis));
        std::string utf8;
        ASSERT_TRUE(TextCodec::SjisToUtf8(c.sjis, utf8));
        EXPECT_EQ(c.utf8, utf8);
        std::string back;
        ASSERT_TRUE(TextCodec::Utf8ToSjis(utf8, back));
        EXPECT_SJIS_EQ(c.sjis, back);
    }
}

TEST(TextCodec, ReportsTextsThatDoNotConvert)
{
    std::string out;
    EXPECT_FALSE(TextCodec::SjisToUtf8(std::string("ab\x82", 3), out));  // lone lead byte
    EXPECT_EQ("ab", out);
    // An emoji has no Shift-JIS form (written as bytes: gtest quotes the expression as text).
    EXPECT_FALSE(
        TextCodec::Utf8ToSjis("a\xF0\x9F\x98\x80"
                              "b",
                              out));
    EXPECT_EQ("a", out);
    EXPECT_EQ("", TextCodec::ToNativePath(std::string("\x82", 1)));
}

TEST(TextCodec, ReplacesCharactersWithoutShiftJisForm)
{
    std::string out;
    const std::string utf8 = reinterpret_cast<const char*>(u8"黒\xF0\x9F\x98\x80白\xFF終");
    int replaced = TextCodec::Utf8ToSjisReplacing(utf8, out, "〓");
    EXPECT_EQ(2, replaced);
    EXPECT_SJIS_EQ("黒〓白〓終", out);
}

TEST(TextCodec, ShowsBytesWithoutACharacterAsReplacementsAndKeepsTheRest)
{
    struct Case {
        std::string sjis;
        std::string shown;  // UTF-8
        int replaced;
    };
    const Case cases[] = {
        {"abc", "abc", 0},
        {"黒番", reinterpret_cast<const char*>(u8"黒番"), 0},
        {std::string("\x82", 1), "?", 1},  // a lone lead byte
        {"黒" + std::string("\x82", 1), reinterpret_cast<const char*>(u8"黒?"),
         1},  // cut at the end
        {std::string("\x82\x20", 2) + "白", reinterpret_cast<const char*>(u8"? 白"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.sjis));
        std::string shown;
        EXPECT_EQ(c.replaced, TextCodec::SjisToUtf8Replacing(c.sjis, shown, "?"));
        EXPECT_EQ(c.shown, shown);
    }
}

TEST(TextCodec, CutOffSequenceDoesNotSwallowTheNextCharacter)
{
    // A three-byte lead with only one continuation byte, then "]" as an SGF value would end.
    const std::string utf8 = "a\xE3\x81]b";
    std::string out;
    EXPECT_EQ(1, TextCodec::Utf8ToSjisReplacing(utf8, out, "?"));
    EXPECT_EQ("a?]b", out);
}

}  // namespace

/*
 * Pins down the percent escape that lets any bytes stand inside a quoted markup attribute, its
 * reverse, and the label tag built from the escaped text.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/text/MarkupText.h"
#include "support/TestSupport.h"

TEST(MarkupText, EscapedTextHoldsNoTagQuoteOrBracketAndComesBackWhole)
{
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    const std::string texts[] = {
        everyByte,
        "本因坊\"秀策\" <b>黒</b> 100%",
        "表\\<>",                   // 表 ends in a backslash byte
        std::string("\x81\"<", 3),  // a lone lead byte before a quote
        "%3C already escaped %",
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testsupport::Readable(text));
        const std::string escaped = MarkupText::Escape(text);
        EXPECT_EQ(std::string::npos, escaped.find_first_of("<>\""));
        EXPECT_EQ(text, MarkupText::Unescape(escaped));
    }
}

TEST(MarkupText, UnescapeKeepsAPercentWithoutTwoHexDigits)
{
    // A percent without two hex digits is copied, and reading goes on at the next byte: in "%%41"
    // the first percent stays and "%41" gives "A", so the result is "%A".
    const struct {
        const char* escaped;
        const char* text;
    } cases[] = {
        {"100%", "100%"},          {"%4", "%4"},   {"%zz%41", "%zzA"},
        {"%3c%3E%22%25", "<>\"%"}, {"%%41", "%A"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(c.text, MarkupText::Unescape(c.escaped));
    }
}

TEST(MarkupText, LabelWritesTheEscapedTextInQuotes)
{
    EXPECT_EQ("<labe text=\"a %3Cb%3E %22c%22\">", MarkupText::Label("a <b> \"c\""));
    // Empty text gives no tag at all, not a tag with empty quotes.
    EXPECT_EQ("", MarkupText::Label(""));
}

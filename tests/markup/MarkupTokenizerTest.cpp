/*
 * Checks how MarkupTokenizer cuts lines into tag and text tokens and how a single token reads its
 * tag name. ScanTags alone yields the tags; AddTextTokens, called after it, adds the text between
 * them. Columns and lines count from 1, and a tag's end is the position of its closing bracket,
 * which may be on a later line.
 */
#include <gtest/gtest.h>

#include "markup/MarkupCodes.h"
#include "markup/MarkupTokenizer.h"

namespace {

struct TokenCase {
    int code;
    bool opening;
    int startX, startY, endX, endY;
};

void ExpectTokens(const MarkupTokenizer& tokenizer, std::initializer_list<TokenCase> expected)
{
    // Asserted first, so that a differing count ends the check before the loop indexes the tokens,
    // which count from 1.
    ASSERT_EQ(static_cast<int>(expected.size()), tokenizer.tokens.GetCount());
    int i = 1;
    for (const TokenCase& e : expected) {
        SCOPED_TRACE("token " + std::to_string(i));
        const MarkupToken& t = tokenizer.tokens[i++];
        EXPECT_EQ(e.code, t.code);
        EXPECT_EQ(e.opening, t.opening);
        EXPECT_EQ(e.startX, t.start.x);
        EXPECT_EQ(e.startY, t.start.y);
        EXPECT_EQ(e.endX, t.end.x);
        EXPECT_EQ(e.endY, t.end.y);
    }
}

}  // namespace

TEST(MarkupTokenizer, FindsTagsAndTextAcrossLines)
{
    StringArray lines;
    lines.Add("ab<br>");
    lines.Add("<B>x</b >");
    lines.Add("");
    lines.Add("<font");
    lines.Add(" size=8>");
    MarkupTokenizer tokenizer(lines);
    tokenizer.ScanTags();
    // Text tokens take their place among the tags by position rather than after them.
    tokenizer.AddTextTokens();
    ExpectTokens(tokenizer, {
                                {12, true, 1, 1, 1, 1},
                                {14, true, 3, 1, 6, 1},
                                {18, true, 1, 2, 3, 2},
                                {12, true, 4, 2, 4, 2},
                                {18, false, 5, 2, 9, 2},
                                {12, true, 1, 3, 1, 3},  // the empty line
                                {17, true, 1, 4, 8, 5},  // "<font size=8>" over two lines
                            });
}

TEST(MarkupTokenizer, ReadsTagNames)
{
    struct Case {
        const char* text;
        int code;
        bool opening;
    };
    const Case cases[] = {
        {"<br>", MarkupTagCode::kBr, true},         {"</FONT>", MarkupTagCode::kFont, false},
        {"<a href=x>", MarkupTagCode::kLink, true}, {"<labe value=x>", MarkupTagCode::kLabel, true},
        {"<bold>", MarkupTagCode::kUnknown, true},  {"<>", MarkupTagCode::kUnknown, true},
        {"</>", MarkupTagCode::kUnknown, false},    {"< br>", MarkupTagCode::kUnknown, true},
    };
    // A name must follow the bracket or slash directly and is compared whole, ignoring case, so
    // bold is not taken for b. The slash alone makes a tag closing, even with no name after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MarkupToken token;
        token.ParseName(c.text);
        EXPECT_EQ(c.code, token.code);
        EXPECT_EQ(c.opening, token.opening);
    }
}

TEST(MarkupTokenizer, StopsAtALessThanWithoutClosingBracket)
{
    StringArray lines;
    lines.Add("<br>a<b");
    lines.Add("c > d");  // a '>' on a later line still closes the tag
    lines.Add("<x");
    MarkupTokenizer tokenizer(lines);
    tokenizer.ScanTags();
    ASSERT_EQ(2, tokenizer.tokens.GetCount());
    EXPECT_EQ(6, tokenizer.tokens[2].start.x);
    EXPECT_EQ(3, tokenizer.tokens[2].end.x);
    EXPECT_EQ(2, tokenizer.tokens[2].end.y);
}

/*
 * Checks Tokenizer, which builds and reads lists of items separated by a single character. Writing
 * puts a separator after every item, the last included, and Count counts those separators. Items
 * can be fetched by number, starting at 1, or taken in order with Next and Rest.
 */
#include <gtest/gtest.h>

#include "foundation/containers/IntArray.h"
#include "foundation/text/StringArray.h"
#include "foundation/text/Tokenizer.h"
#include "support/TestSupport.h"

namespace {

TEST(Tokenizer, WritesEveryItemWithItsSeparator)
{
    Tokenizer writer;
    writer.Append("a");
    writer.Append("b");
    writer.Append("c");
    EXPECT_EQ("a,b,c,", writer.GetBuffer());
    EXPECT_EQ(3, writer.Count());
    EXPECT_EQ("b", writer.GetToken(2));
    // Nothing follows the last separator, so a number past the count finds an empty remainder.
    EXPECT_EQ("", writer.GetToken(4));
    EXPECT_EQ("", writer.GetToken(0));
    // A length of -1 marks a number that names no token, which sets it apart from an empty token.
    EXPECT_EQ((FieldSpan{1, -1}), writer.TokenSpan(0));

    Tokenizer numbers;
    numbers.SetSeparator('\t');
    IntArray values;
    values.Add(-3);
    values.Add(12);
    StringArray texts;
    texts.Add("表");
    numbers.AppendInts(values);
    numbers.AppendStrings(texts);
    numbers.AppendInt(0);
    EXPECT_SJIS_EQ("-3\t12\t表\t0\t", numbers.GetBuffer());
    EXPECT_EQ(-3, numbers.GetTokenInt(1));
    EXPECT_EQ(0, numbers.GetTokenInt(3));
}

TEST(Tokenizer, TokensPastTheCountOfAnOpenEndedText)
{
    Tokenizer reader("a,b");
    // Only closed items count. The open end "b" is still readable, under number 2 and under higher
    // numbers too.
    EXPECT_EQ(1, reader.Count());
    EXPECT_EQ("a", reader.GetToken(1));
    EXPECT_EQ("b", reader.GetToken(2));
    EXPECT_EQ("b", reader.GetToken(3));
    EXPECT_EQ("", Tokenizer("").GetToken(1));
    EXPECT_EQ("", Tokenizer(",,").GetToken(2));
}

TEST(Tokenizer, ReadsInOrderWithNextAndRest)
{
    Tokenizer reader("KEY=a=b", '=');
    EXPECT_EQ("KEY", reader.Next());
    // Rest returns everything left, further separators included, and uses it up.
    EXPECT_EQ("a=b", reader.Rest());
    EXPECT_EQ("", reader.Next());

    Tokenizer items("x,,y");
    EXPECT_EQ("x", items.Next());
    EXPECT_EQ("", items.Next());
    EXPECT_EQ("y", items.Next());
    EXPECT_EQ("", items.Next());
    EXPECT_EQ("", items.Rest());
}

TEST(Tokenizer, TrailBytesAreNoSeparators)
{
    struct Case {
        std::string text;
        char separator;
        int count;
        std::string second;
    };
    // The first text holds five 5C bytes, but two of them are second halves of characters, leaving
    // three separators.
    const Case cases[] = {
        {"表\\ソ\\x\\", '\\', 3, "ソ"},  // 95 5C and 83 5C
        {"×~a~", '~', 2, "a"},           // 81 7E
        {"ァ@b@", '@', 2, "b"},          // ァ is 83 40
        {"　@b@", '@', 2, "b"},         {"表示,ソフト,", ',', 2, "ソフト"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.text));
        Tokenizer reader(c.text, c.separator);
        EXPECT_EQ(c.count, reader.Count());
        EXPECT_SJIS_EQ(c.second, reader.GetToken(2));
        reader.Next();
        EXPECT_SJIS_EQ(c.second, reader.Next());
    }
}

}  // namespace

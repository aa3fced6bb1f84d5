/*
 * Checks how one entry is parsed from a "key=value" line and written back, and how a list of
 * entries turns strings into typed values. With escaping on, separators inside a key or value
 * travel as backslash codes. The exchange calls on the list serve both directions through one
 * signature: a first argument of 1 stores the variable, 0 loads it. The tagged form joins the
 * entries into one string and is read back into another list.
 */
#include <gtest/gtest.h>

#include "foundation/text/PropertyList.h"
#include "support/TestSupport.h"

namespace {

TEST(PropertyEntry, SplitsAtTheFirstEqualsSign)
{
    struct Case {
        const char* line;
        bool escape;
        const char* key;
        const char* value;
    };
    // Codes are decoded only when escape is true: "\2" becomes "_" and "\9" becomes "=", while
    // false leaves both as written. A line without an equals sign is all key, with an empty value.
    const Case cases[] = {
        {"key=value", true, "key", "value"},
        {"a=b=c", false, "a", "b=c"},
        {"NoEquals", true, "NoEquals", ""},
        {"", true, "", ""},
        {"k=", true, "k", ""},
        {"a\\2b=x\\9y", true, "a_b", "x=y"},
        {"a\\2b=x\\9y", false, "a\\2b", "x\\9y"},
        {"表=ソ\\j", true, "表", "ソ\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.line));
        PropertyEntry entry;
        entry.ParseLine(c.line, c.escape);
        EXPECT_SJIS_EQ(c.key, entry.key);
        EXPECT_SJIS_EQ(c.value, entry.value);
    }
}

TEST(PropertyEntry, FormatsLinesThatReadBack)
{
    const PropertyEntry entries[] = {
        {"a_b", "x=y"}, {"path", "C:\\Data\\go.ki5"}, {"", ""}, {"k", "\\1"},
        {"表", "ソ表"}, {"lines", "one\r\ntwo"},
    };
    for (const PropertyEntry& entry : entries) {
        SCOPED_TRACE(testsupport::Readable(entry.key));
        std::string line = entry.FormatLine(true);
        EXPECT_EQ(std::string::npos, line.find('\n'));
        PropertyEntry back;
        back.ParseLine(line, true);
        EXPECT_EQ(entry, back);
    }
    // The backslash itself is written as "\1", so a value of backslash and "1" becomes "\11" and
    // reads back unchanged.
    EXPECT_EQ("k=\\11", (PropertyEntry{"k", "\\1"}.FormatLine(true)));
    EXPECT_EQ("a=b=c", (PropertyEntry{"a", "b=c"}.FormatLine(false)));
}

TEST(PropertyList, TypedValuesAndDefaults)
{
    PropertyList list;
    list.SetInt("n", -12);
    list.SetBool("on", true);
    list.Set("zeros", "00");
    list.Set("empty", "");
    list.Set("letters", "abc");
    EXPECT_EQ(-12, list.GetInt("n"));
    EXPECT_EQ(7, list.GetInt("missing", 7));
    // A stored value that is no number reads as 0; the default serves only a missing key.
    EXPECT_EQ(0, list.GetInt("letters", 7));
    EXPECT_TRUE(list.GetBool("on"));
    EXPECT_TRUE(list.GetBool("zeros"));
    EXPECT_FALSE(list.GetBool("empty", true));  // the key exists: its value decides
    EXPECT_TRUE(list.GetBool("missing", true));
    EXPECT_EQ("dflt", list.GetStringOr("missing", "dflt"));
    std::string text = "kept";
    list.GetInto("missing", text);
    EXPECT_EQ("kept", text);
    list.GetInto("letters", text);
    EXPECT_EQ("abc", text);
}

TEST(PropertyList, ExchangeReadsBackWhatItStored)
{
    PropertyList list;
    int width = 640;
    bool shown = true;
    std::string name = "棋譜";
    // Above the int range, so it comes back whole only if no step narrows it to int.
    long big = 3000000000L;
    list.IoInt(1, "width", width);
    list.IoBool(1, "shown", shown);
    list.IoString(1, "name", name);
    list.IoLong(1, "big", big);

    int readWidth = 0, missing = 55;
    bool readShown = false;
    std::string readName;
    long readBig = 0;
    list.IoInt(0, "width", readWidth);
    list.IoInt(0, "nothing", missing);
    list.IoBool(0, "shown", readShown);
    list.IoString(0, "name", readName);
    list.IoLong(0, "big", readBig);
    EXPECT_EQ(640, readWidth);
    EXPECT_EQ(55, missing);
    EXPECT_TRUE(readShown);
    EXPECT_SJIS_EQ("棋譜", readName);
    EXPECT_EQ(3000000000L, readBig);
}

TEST(PropertyList, FlagAndNumberPairs)
{
    PropertyList list;
    bool flag = true;
    int number = 20;
    list.IoFlagNumber(1, "pair", flag, number);
    EXPECT_EQ("1,20,", list.Get("pair"));

    list.Set("pair", "0,7,");
    list.IoFlagNumber(0, "pair", flag, number);
    EXPECT_FALSE(flag);
    EXPECT_EQ(7, number);

    flag = true;
    number = 3;
    list.IoFlagNumberByName(0, "missing", flag, number);
    EXPECT_TRUE(flag);
    EXPECT_EQ(3, number);
}

TEST(PropertyList, TaggedFormOfACollectionHeader)
{
    PropertyList list;
    list.Set("KLViewPCode", "1");
    list.Set("a_b", "x=y");
    const std::string tagged = list.ToTaggedText();
    // An entry is "__", the digit count of the length, the length, then the escaped line:
    // "KLViewPCode=1" has 13 bytes, so "2" and "13"; "a\2b=x\9y" has 9, so "1" and "9".
    EXPECT_EQ("__213KLViewPCode=1__19a\\2b=x\\9y", tagged);

    PropertyList back;
    // Reading replaces what the list held: this entry must be gone, which the count of 2 shows.
    back.Set("stale", "1");
    back.FromTaggedText(tagged);
    ASSERT_EQ(2, back.GetCount());
    EXPECT_EQ("x=y", back.Get("a_b"));
    EXPECT_EQ("1", back.Get("KLViewPCode"));
}

}  // namespace

/*
 * Checks how key and value entries go to disk and come back, using a stored sample and files the
 * tests write themselves. The path member of a SettingsFile picks the file at each Load or Save,
 * so one object can load the sample and save elsewhere, leaving the sample as it was. Load adds to
 * the list already held, so a round trip is read into a fresh object. The last test takes
 * LineFile, which holds bare lines without keys, along the same path.
 */
#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/kinds/LineFile.h"
#include "foundation/files/kinds/SettingsFile.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class SettingsFileTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // Built from folder, so folder must stay declared before it.
    std::string path = folder.Path() + "/設定.ini";
};

TEST_F(SettingsFileTest, EveryLineBecomesAnEntry)
{
    SettingsFile settings(testsupport::TestDataPath("foundation2/settings.ini"));
    settings.Load();
    const PropertyList& list = settings.List();
    ASSERT_EQ(8, list.GetCount());
    EXPECT_EQ(120, list.GetInt("MainDlogRectL"));  // the first of two lines wins
    // Indexes start at 1: this is the second MainDlogRectL line, which a lookup by key does not
    // reach.
    EXPECT_EQ("999", list[3].value);
    EXPECT_TRUE(list.GetBool("盤面設定_座標表示_"));
    EXPECT_EQ(PropertyEntry{}, list[4]);                  // the empty line
    EXPECT_EQ((PropertyEntry{"NoEquals", ""}), list[5]);  // a line without "="
    EXPECT_EQ("C:\\Data\\go.ki5", list.Get("path"));
    EXPECT_EQ("x=y", list.Get("a_b"));
    EXPECT_EQ("v", list.Get("last"));  // a line ending in LF alone
}

TEST_F(SettingsFileTest, SavesEveryEntryBackInItsPlace)
{
    SettingsFile settings(testsupport::TestDataPath("foundation2/settings.ini"));
    settings.Load();
    settings.List().SetInt("MainDlogRectL", 130);
    settings.path = path;
    ASSERT_TRUE(settings.Save());
    // Reserved characters become a backslash and one more character: C:\Data\go.ki5 takes \4 for
    // the colon, \1 for each backslash and \b for the full stop. The empty line is saved as a bare
    // "=", which loads as an empty entry again.
    EXPECT_SJIS_EQ(
        "MainDlogRectL=130\r\n盤面設定\\2座標表示\\2=1\r\nMainDlogRectL=999\r\n=\r\n"
        "NoEquals=\r\npath=C\\4\\1Data\\1go\\bki5\r\na\\2b=x\\9y\r\nlast=v\r\n",
        ReadBytes(path));

    SettingsFile again(path);
    again.Load();
    EXPECT_EQ(settings.List().Items(), again.List().Items());
}

// Every byte of a key or a value survives a save and a load: lone CR and LF keep their own
// escapes, and a key ending in a lead byte or holding a lead byte before "=" splits where it
// was joined.
TEST_F(SettingsFileTest, LineBreaksAndLeadBytesComeBackAsTheyWere)
{
    struct Case {
        const char* key;
        const char* value;
        const char* line;
    };
    // CR LF is matched as a pair first, so CR CR LF LF gives \c, \j, \n. A lead byte that ends a
    // key or stands before an escape gets a 7F byte, so that it does not pair with the "=" or the
    // backslash; at the end of a value nothing follows and none is added.
    const Case cases[] = {
        {"k", "a\nb", "k=a\\nb"},         {"k", "a\rb", "k=a\\cb"},
        {"k", "a\r\nb", "k=a\\jb"},       {"k", "\n\r", "k=\\n\\c"},
        {"k", "\r\r\n\n", "k=\\c\\j\\n"}, {"a\nb", "v", "a\\nb=v"},
        {"A\x82", "v", "A\x82\x7F=v"},    {"\x82", "", "\x82\x7F="},
        {"\x82=x", "v", "\x82=x=v"},      {"k", "v\x82", "k=v\x82"},
        {"k", "\x82\n", "k=\x82\x7F\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.line));
        SettingsFile settings(path);
        settings.List().Set(c.key, c.value);
        ASSERT_TRUE(settings.Save());
        EXPECT_SJIS_EQ(std::string(c.line) + "\r\n", ReadBytes(path));
        SettingsFile again(path);
        again.Load();
        ASSERT_EQ(1, again.List().GetCount());
        EXPECT_SJIS_EQ(c.key, again.List()[1].key);
        EXPECT_SJIS_EQ(c.value, again.List()[1].value);
    }
}

// Files written before lone line breaks kept their own escapes read as they always did.
TEST_F(SettingsFileTest, OlderLinesReadTheSame)
{
    WriteBytes(path, "k=a\\jb\\j\r\n");
    SettingsFile settings(path);
    settings.Load();
    ASSERT_EQ(1, settings.List().GetCount());
    EXPECT_SJIS_EQ("a\r\nb\r\n", settings.List().Get("k"));
}

TEST_F(SettingsFileTest, LoadAppendsAndAMissingFileAddsNothing)
{
    SettingsFile settings(folder.Path() + "/missing.ini");
    settings.List().Set("kept", "1");
    settings.Load();
    EXPECT_EQ(1, settings.List().GetCount());
    WriteBytes(path, "a=1\r\n");
    settings.path = path;
    settings.Load();
    // The same key is added again, not replaced: one kept entry and two loads make 3.
    settings.Load();
    EXPECT_EQ(3, settings.List().GetCount());
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile)
{
    WriteBytes(path, "old=1\r\n");
    // Save does not make the missing folder "no"; it returns false.
    SettingsFile settings(folder.Path() + "/no/設定.ini");
    settings.List().Set("new", "2");
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ("old=1\r\n", ReadBytes(path));
}

TEST_F(SettingsFileTest, LineFileKeepsItsLinesWhenTheFileIsMissing)
{
    LineFile file(folder.Path() + "/missing.txt");
    file.Lines().Add("kept");
    file.Load();
    ASSERT_EQ(1, file.Lines().GetCount());
    file.path = path;
    ASSERT_TRUE(file.Save());
    EXPECT_EQ("kept\r\n", ReadBytes(path));
    LineFile read(path);
    read.Load();
    EXPECT_EQ(file.Lines().Items(), read.Lines().Items());
}

}  // namespace

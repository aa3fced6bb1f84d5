/*
 * Checks how settings travel between a text file and a list of key and value entries, and how a
 * plain file of lines does the same without keys. Load adds the file's lines to the list in
 * memory, and Save writes the list to whatever path is set at that moment. Several tests change
 * the path between the two calls to read from one place and write to another.
 */
#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/LineFile.h"
#include "foundation/SettingsFile.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class SettingsFileTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // Built from the folder above, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    std::string path = folder.Path() + "/設定.ini";
};

TEST_F(SettingsFileTest, EveryLineBecomesAnEntry)
{
    SettingsFile settings(testsupport::TestDataPath("foundation2/settings.ini"));
    settings.Load();
    const PropertyList& list = settings.List();
    ASSERT_EQ(8, list.GetCount());
    EXPECT_EQ(120, list.GetInt("MainDlogRectL"));  // the first of two lines wins
    // The second line with the same key is kept as an entry of its own, although a lookup by key
    // does not reach it.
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
    // Changes the first of the two entries with this key; the other keeps 999, as the saved text
    // shows.
    settings.List().SetInt("MainDlogRectL", 130);
    // Points the save at the temporary folder, so the test data stays untouched.
    settings.path = path;
    ASSERT_TRUE(settings.Save());
    // Special characters are written as a backslash and one more character: "_" as \2, ":" as \4,
    // "\" as \1, "." as \b and "=" as \9. So "C:\Data" becomes C\4\1Data, and an "=" inside a
    // value cannot be taken for the separator. The empty line returns as a bare "=".
    EXPECT_SJIS_EQ(
        "MainDlogRectL=130\r\n盤面設定\\2座標表示\\2=1\r\nMainDlogRectL=999\r\n=\r\n"
        "NoEquals=\r\npath=C\\4\\1Data\\1go\\bki5\r\na\\2b=x\\9y\r\nlast=v\r\n",
        ReadBytes(path));

    SettingsFile again(path);
    again.Load();
    EXPECT_EQ(settings.List().Items(), again.List().Items());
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
    // Load neither clears the list nor merges equal keys: 1 entry kept plus twice "a=1" makes 3.
    // Code that wants a fresh state must empty the list first.
    settings.Load();
    EXPECT_EQ(3, settings.List().GetCount());
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile)
{
    WriteBytes(path, "old=1\r\n");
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
    // Save ends the line with CR LF, and the reload below strips it again, so line ends never
    // become part of the items.
    EXPECT_EQ("kept\r\n", ReadBytes(path));
    LineFile read(path);
    read.Load();
    EXPECT_EQ(file.Lines().Items(), read.Lines().Items());
}

}  // namespace

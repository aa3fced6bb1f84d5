/*
 * Checks saving and loading all settings groups through one file. Groups owns the settings objects
 * and a store that points to them; Save writes their values as key lines and Load puts the values
 * found back into the same objects. The tests compare the file byte for byte, read it into a
 * second Groups, and load missing, partial and damaged files. The last test runs the exchange of a
 * single group on a property list without a file.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/shell/AppConfig.h"
#include "app/shell/ColumnTable.h"
#include "app/shell/GameSettingsList.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/PrintSettings.h"
#include "app/shell/RecentDataList.h"
#include "app/shell/SettingsStore.h"
#include "formats/collection/DataListModel.h"
#include "foundation/text/PropertyList.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/AppEnvironment.h"

namespace {

// Paths are Shift-JIS in the program; the file system takes them converted.
std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps the line ends as stored, which the byte comparison needs. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(TextCodec::ToNativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next Load.
    std::ofstream(TextCodec::ToNativePath(path), std::ios::binary) << bytes;
}

// Every settings group of the database window, bound to a store on one file.
struct Groups {
    AppConfig config;
    ColumnTable columns;
    PlaySettings play;
    BoardDisplaySettings board;
    PrintSettings print;
    AppEnvironment environment;
    DataListModel listModel;
    std::string collectionPath;
    RecentDataList recent;
    GameSettingsList games;
    // Declared after the groups it points to, so it is destroyed before them.
    SettingsStore store;

    // The store keeps the addresses of this object's own members, so a Groups must not be copied
    // or moved: the copy's store would still work on the original.
    explicit Groups(const std::string& path)
    {
        columns.DefineColumns();
        store.path = path;
        store.appConfig = &config;
        store.columns = &columns;
        store.playSettings = &play;
        store.boardSettings = &board;
        store.printSettings = &print;
        store.environment = &environment;
        store.listModel = &listModel;
        store.collectionPath = &collectionPath;
        store.recentData = &recent;
        store.gameSettingsList = &games;
    }
};

// The groups as they stand after the program's start-up without a settings file.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        g.config.SetStartupValues();
        g.environment.pictureFile = "/kiyorin/bmp/AQ020c.bmp";
        g.listModel.pager.cursor = 0;
    }

    testsupport::TempFolder folder;
    // The members are initialised in this order: the path needs the folder, and the groups need
    // the path. The kanji in the name bring the path conversion into each test that uses the file.
    const std::string path = folder.Path() + "/設定.ini";
    Groups g{path};
};

}  // namespace

TEST_F(SettingsStoreTest, NoFileGivesTheDefaultsAndEmptyLists)
{
    // Both lists get an entry first, so that the zero counts below show that Load emptied them.
    g.recent.Touch("/old/file.ki5");
    g.games.AppendDefault().FromText("x");
    g.store.Load();
    EXPECT_EQ(g.config.overallInfoStartMove, 10);
    EXPECT_EQ(g.config.gameSound, 1);
    EXPECT_EQ(g.columns.FieldEntry(18).number, 400);
    EXPECT_EQ(g.play.stoneSound, 1);
    EXPECT_EQ(g.print.zoom, 100);
    EXPECT_EQ(g.print.method, PrintSettings::kCopyMethod);
    EXPECT_TRUE(g.collectionPath.empty());
    EXPECT_EQ(g.recent.GetCount(), 0);
    EXPECT_EQ(g.games.GetCount(), 0);
}

TEST_F(SettingsStoreTest, WritesEveryKeyInOrderByteForByte)
{
    g.collectionPath = "/kiyorin/Data/default.ki5";
    ASSERT_TRUE(g.store.Save());
    // Any change to a key, its order, a default or a line end breaks this comparison, so the
    // expected file must change along with it.
    const std::string expected = ReadBytes(testsupport::TestDataPath("app/settings-defaults.ini"));
    // A missing data file reads as empty, and this stops the test with a clear cause.
    ASSERT_FALSE(expected.empty());
    EXPECT_SJIS_EQ(expected, ReadBytes(path));
}

TEST_F(SettingsStoreTest, ReadsBackWhatItWroteAndDropsForeignKeys)
{
    g.config.addInputKind = 'T';
    g.config.addTargetPath = "/home/先生/問題集.ki5";
    // Field 5 is shown by default, so a flag of 0 after loading can only come from the file.
    g.columns.FieldEntry(5).Set(false, 222);
    g.columns.sortField = 13;
    g.play.continuousStep = 1;
    g.print.zoom = 60;
    g.environment.mainRect.Set(10, 20, 810, 620);
    g.collectionPath = "/home/先生/Data/詰碁.ki5";
    RecentDataEntry& entry = g.recent.Touch(g.collectionPath);
    entry.current = 42;
    // The complete column text is nested inside the entry's text, so its own separators must not
    // disturb the outer one.
    entry.layout = g.columns.ToText();
    GameSettings& user = g.games.AppendDefault();
    user.SetDefaults();
    user.buttonText = "User button";
    user.fileKey = "User1";
    ASSERT_TRUE(g.store.Save());

    // Another program's key in the file is gone after the next save.
    WriteBytes(path, ReadBytes(path) + "ForeignKey=1\r\n");
    // A fresh set of groups shares no values with g, so what it holds after Load comes from the
    // file or its own defaults.
    Groups read(path);
    read.store.Load();
    EXPECT_EQ(read.config.addInputKind, 'T');
    EXPECT_SJIS_EQ(g.config.addTargetPath, read.config.addTargetPath);
    EXPECT_EQ(read.columns.FieldEntry(5).flag, 0);
    EXPECT_EQ(read.columns.FieldEntry(5).number, 222);
    EXPECT_EQ(read.columns.sortField, 13);
    EXPECT_EQ(read.play.continuousStep, 1);
    EXPECT_EQ(read.print.zoom, 60);
    EXPECT_EQ(read.environment.mainRect.right, 810);
    EXPECT_SJIS_EQ(g.collectionPath, read.collectionPath);
    ASSERT_EQ(read.recent.GetCount(), 1);
    EXPECT_EQ(read.recent[1].current, 42);
    EXPECT_SJIS_EQ(entry.layout, read.recent[1].layout);
    ASSERT_EQ(read.games.GetCount(), 1);
    EXPECT_EQ(read.games[1], user);

    // Load accepts the foreign line, but Save writes the file anew from the groups and so leaves
    // it out.
    ASSERT_TRUE(read.store.Save());
    EXPECT_EQ(ReadBytes(path).find("ForeignKey"), std::string::npos);
}

TEST_F(SettingsStoreTest, MissingKeysKeepValuesButAMissingListKeyEmptiesTheList)
{
    // The file exists but holds one key. That leaves single values such as the collection path
    // alone, while the recent list is still emptied.
    WriteBytes(path, "bsWaveOnOff=0\r\n");
    g.play.continuousStep = 1;
    g.collectionPath = "/kept.ki5";
    g.recent.Touch("/a.ki5");
    g.store.Load();
    EXPECT_EQ(g.play.stoneSound, 0);
    EXPECT_EQ(g.play.continuousStep, 1);
    EXPECT_SJIS_EQ("/kept.ki5", g.collectionPath);
    EXPECT_EQ(g.recent.GetCount(), 0);
}

TEST_F(SettingsStoreTest, DamagedLinesReadWhatTheyCan)
{
    // A number is read up to the first character that is not a digit, so this gives 25.
    std::string damaged = "KSoEdSeteViewTesu=25xyz\r\n";
    // The length 11 is needed because the bytes include a zero, at which a plain literal would
    // end: four odd bytes and the seven letters of "garbage".
    damaged += std::string("\x81\xFF\x00\x01garbage", 11) + "\r\n";
    damaged += "no equals sign here\r\n";
    damaged += "KLViewSetei 5=1\r\n";  // the width is missing
    // The first entry is complete, ten characters as its length says; the damage begins after it.
    damaged += "DataViewPoin=__210_f16/x.ki5_9999broken\r\n";
    // A good line after the damaged ones shows that reading goes on to the end of the file.
    damaged += "KGameSeteWaveOnof=0\r\n";
    WriteBytes(path, damaged);
    g.store.Load();
    EXPECT_EQ(g.config.overallInfoStartMove, 25);
    EXPECT_EQ(g.config.gameSound, 0);
    EXPECT_EQ(g.columns.FieldEntry(5).flag, 1);
    ASSERT_EQ(g.recent.GetCount(), 1);  // what stands before the damage
    EXPECT_EQ(g.recent[1].path, "/x.ki5");
}

TEST(PlaySettings, ExchangeWithoutAKeyLeavesItsField)
{
    PropertyList list;
    list.SetBool("bsWaveOnOff", false);
    PlaySettings play;
    play.continuousStep = 1;
    // The argument true reads from the list into the fields.
    play.Exchange(list, true);
    EXPECT_EQ(play.stoneSound, 0);
    EXPECT_EQ(play.continuousStep, 1);
    // This field was never set here, so it keeps the value it was constructed with.
    EXPECT_EQ(play.numberInputShowBoard, 1);
}

/*
 * Checks how the settings store carries the program's settings into an ini file and back. The
 * fixture binds one store to a full set of settings objects and to a path in a temporary folder,
 * so a test changes those objects, calls Save or Load, and then looks at the objects or at the raw
 * bytes of the file. The round trip loads through a second store with objects of its own, which
 * shows that the values came from the file and not from shared memory. The last test does without
 * a store and runs one group's Exchange on a property list.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/ColumnTable.h"
#include "app/GameSettingsList.h"
#include "app/PlaySettings.h"
#include "app/PrintSettings.h"
#include "app/RecentDataList.h"
#include "app/SettingsStore.h"
#include "formats/DataListModel.h"
#include "foundation/PropertyList.h"
#include "platform/TextCodec.h"
#include "support/TestSupport.h"
#include "ui/AppEnvironment.h"
#include "ui/BoardDisplaySettings.h"

namespace {

// Paths are Shift-JIS in the program; the file system takes them converted.
std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps CR LF and odd bytes as they are, which the byte-for-byte comparison needs.
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(TextCodec::ToNativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before the caller goes on to Load. Old content is replaced, not added to.
    std::ofstream(TextCodec::ToNativePath(path), std::ios::binary) << bytes;
}

// Every settings group of the database window, as it stands after start-up without a settings
// file, bound to a store on a file of the test's own folder.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        config.SetStartupValues();
        columns.DefineColumns();
        environment.pictureFile = "/kiyorin/bmp/AQ020c.bmp";
        listModel.pager.cursor = 0;
        // Nothing is written here, so a test that loads first meets a missing file. The name is
        // not ASCII, so the helpers above reach it only through the path conversion.
        store.path = folder.Path() + "/設定.ini";
        // The store gets addresses, not copies: what a test changes in these members later is what
        // Save writes, and Load changes the members themselves.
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

    testsupport::TempFolder folder;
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
    // Declared last, so it is destroyed first, before the objects it points to.
    SettingsStore store;
};

}  // namespace

TEST_F(SettingsStoreTest, NoFileGivesTheDefaultsAndEmptyLists)
{
    // Both lists get an entry first, so that the zero counts below show Load emptying them and not
    // merely lists that were never filled.
    recent.Touch("/old/file.ki5");
    games.AppendDefault().FromText("x");
    store.Load();
    EXPECT_EQ(config.overallInfoStartMove, 10);
    EXPECT_EQ(config.gameSound, 1);
    EXPECT_EQ(columns.FieldEntry(18).number, 400);
    EXPECT_EQ(play.stoneSound, 1);
    EXPECT_EQ(print.zoom, 100);
    EXPECT_EQ(print.method, PrintSettings::kCopyMethod);
    EXPECT_TRUE(collectionPath.empty());
    EXPECT_EQ(recent.GetCount(), 0);
    EXPECT_EQ(games.GetCount(), 0);
}

TEST_F(SettingsStoreTest, WritesEveryKeyInOrderByteForByte)
{
    // The one value set here beyond what SetUp gives; the sample file has to match the start-up
    // values and this path.
    collectionPath = "/kiyorin/Data/default.ki5";
    ASSERT_TRUE(store.Save());
    const std::string expected = ReadBytes(testsupport::TestDataPath("app/settings-defaults.ini"));
    // A sample that could not be read would come back empty; stopping here tells that apart from a
    // wrong output.
    ASSERT_FALSE(expected.empty());
    EXPECT_SJIS_EQ(expected, ReadBytes(store.path));
}

TEST_F(SettingsStoreTest, ReadsBackWhatItWroteAndDropsForeignKeys)
{
    config.addInputKind = 'T';
    config.addTargetPath = "/home/先生/問題集.ki5";
    columns.FieldEntry(5).Set(false, 222);
    columns.sortField = 13;
    play.continuousStep = 1;
    print.zoom = 60;
    // The four numbers are edges, not a size: right is read back below as 810, not as a width of
    // 800.
    environment.mainRect.Set(10, 20, 810, 620);
    collectionPath = "/home/先生/Data/詰碁.ki5";
    // Touch returns a reference to the entry in the list, so the lines below still fill in what
    // Save will write.
    RecentDataEntry& entry = recent.Touch(collectionPath);
    entry.current = 42;
    // Taken after the column changes above, so the layout text is that of the changed table.
    entry.layout = columns.ToText();
    games.AppendDefault().FromText("_a12User button");
    ASSERT_TRUE(store.Save());

    // Another program's key in the file is gone after the next save.
    WriteBytes(store.path, ReadBytes(store.path) + "ForeignKey=1\r\n");
    AppConfig readConfig;
    ColumnTable readColumns;
    readColumns.DefineColumns();
    PlaySettings readPlay;
    PrintSettings readPrint;
    AppEnvironment readEnvironment;
    std::string readPath;
    RecentDataList readRecent;
    GameSettingsList readGames;
    // The reader is given no board settings and no list model, so its Load and Save have to manage
    // with the groups that are bound.
    SettingsStore reader;
    reader.path = store.path;
    reader.appConfig = &readConfig;
    reader.columns = &readColumns;
    reader.playSettings = &readPlay;
    reader.printSettings = &readPrint;
    reader.environment = &readEnvironment;
    reader.collectionPath = &readPath;
    reader.recentData = &readRecent;
    reader.gameSettingsList = &readGames;
    reader.Load();
    EXPECT_EQ(readConfig.addInputKind, 'T');
    EXPECT_SJIS_EQ(config.addTargetPath, readConfig.addTargetPath);
    EXPECT_EQ(readColumns.FieldEntry(5).flag, 0);
    EXPECT_EQ(readColumns.FieldEntry(5).number, 222);
    EXPECT_EQ(readColumns.sortField, 13);
    EXPECT_EQ(readPlay.continuousStep, 1);
    EXPECT_EQ(readPrint.zoom, 60);
    EXPECT_EQ(readEnvironment.mainRect.right, 810);
    EXPECT_SJIS_EQ(collectionPath, readPath);
    ASSERT_EQ(readRecent.GetCount(), 1);
    // The list counts from 1, so this is its single entry.
    EXPECT_EQ(readRecent[1].current, 42);
    EXPECT_SJIS_EQ(entry.layout, readRecent[1].layout);
    ASSERT_EQ(readGames.GetCount(), 1);
    EXPECT_SJIS_EQ("_a12User button", readGames[1].ToText());

    ASSERT_TRUE(reader.Save());
    EXPECT_EQ(ReadBytes(store.path).find("ForeignKey"), std::string::npos);
}

TEST_F(SettingsStoreTest, MissingKeysKeepValuesButAMissingListKeyEmptiesTheList)
{
    // The one key present turns stoneSound from its default 1 to 0. That proves the file was read,
    // so the values kept below are not just the result of a Load that did nothing.
    WriteBytes(store.path, "bsWaveOnOff=0\r\n");
    play.continuousStep = 1;
    collectionPath = "/kept.ki5";
    recent.Touch("/a.ki5");
    store.Load();
    EXPECT_EQ(play.stoneSound, 0);
    EXPECT_EQ(play.continuousStep, 1);
    EXPECT_SJIS_EQ("/kept.ki5", collectionPath);
    // Unlike a single value, a list without its key ends up empty, although it held one entry
    // before Load.
    EXPECT_EQ(recent.GetCount(), 0);
}

TEST_F(SettingsStoreTest, DamagedLinesReadWhatTheyCan)
{
    // Digits followed by other text: the number is taken up to the first letter, so 25xyz gives
    // 25.
    std::string damaged = "KSoEdSeteViewTesu=25xyz\r\n";
    // The length is given because the text holds a zero byte, where a plain C string would end: 4
    // odd bytes and the 7 of "garbage" make 11.
    damaged += std::string("\x81\xFF\x00\x01garbage", 11) + "\r\n";
    damaged += "no equals sign here\r\n";
    damaged += "KLViewSetei 5=1\r\n";  // the width is missing
    damaged += "DataViewPoin=_9999broken\r\n";
    damaged += "KGameSeteWaveOnof=0\r\n";
    WriteBytes(store.path, damaged);
    store.Load();
    EXPECT_EQ(config.overallInfoStartMove, 25);
    // This key stands after all the damaged lines, so a change from the default 1 to 0 shows that
    // reading went on past them.
    EXPECT_EQ(config.gameSound, 0);
    EXPECT_EQ(columns.FieldEntry(5).flag, 1);
    EXPECT_EQ(recent.GetCount(), 0);
}

TEST(PlaySettings, ExchangeWithoutAKeyLeavesItsField)
{
    PropertyList list;
    list.SetBool("bsWaveOnOff", false);
    PlaySettings play;
    play.continuousStep = 1;
    // With true the values go from the list into the fields: stoneSound takes the listed false,
    // while the other two fields have no key and keep the 1 set above and the default 1.
    play.Exchange(list, true);
    EXPECT_EQ(play.stoneSound, 0);
    EXPECT_EQ(play.continuousStep, 1);
    EXPECT_EQ(play.numberInputShowBoard, 1);
}

/*
 * Exercises CollectionDocument on files in a temporary folder: the collection, its two code
 * tables, its sticky notes and the backups in "bak". The fixture writes a sample through one
 * document; a second one opens, changes and saves it, so the checks see what went through the
 * disk. Tests set the `modified` flags by hand, since saving goes by them. Record codes,
 * inserting, counting and the failure message are tested on documents held in memory. Positions
 * count from 1 throughout.
 */
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileBytes.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/SymbolSet.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/SettingsFile.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "model/search/PlayerStats.h"
#include "platform/text/TextCodec.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

// A code of 0 marks a record that has none yet; AssignRecordCodes fills it in.
GameRecord MakeRecord(int code, const std::string& title)
{
    GameRecord record;
    record.header.dataKind = 9;
    record.header.autoCode = code;
    record.game.title = title;
    return record;
}

// The files, one a line, each as "path>why".
std::string Named(const UnwrittenFiles& files)
{
    std::string out;
    for (const UnwrittenFiles::File& file : files.Files()) {
        out += file.path + ">" + file.reason + "\n";
    }
    return out;
}

// A record without a title shows as "-", which makes the empty records added as padding visible in
// the expected strings.
std::string Titles(const Collection& records)
{
    std::string out;
    for (const GameRecord& record : records.records) {
        out += record.game.title.empty() ? "-" : record.game.title;
    }
    return out;
}

// The day the fixture's clock stands at, as the names of the day's backups give it.
constexpr const char* kToday = "20241231";

// Each test starts with an empty folder and a document that has a path in it but has not been
// opened. A test calls WriteSample and Open itself when it needs content.
class CollectionDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { document.path = folder.Path() + "/games.ki5"; }
    // A saved collection of three records whose header claims 9, with both tables.
    void WriteSample()
    {
        // The tables are written as raw bytes. The writer below only stores their paths: its own
        // tables stay empty and unflagged, so its Save leaves these two files alone.
        filebytes::Write(folder.Path() + "/kisi.ktb", "P1\tｺﾊﾞﾔｼ\t小林光一\t\t\t\r\n");
        filebytes::Write(folder.Path() + "/kisen.ktb", "E1\tｷｾｲ\t棋聖戦\t\t\t\r\n");
        CollectionDocument writer;
        writer.path = document.path;
        writer.eventTable.fileName = folder.Path() + "/kisen.ktb";
        writer.playerTable.fileName = "C:\\Kiyorin\\Data\\kisi.ktb";  // as stored on Windows
        for (int i = 1; i <= 3; ++i) {
            writer.records.records.push_back(
                MakeRecord(i, std::string(1, static_cast<char>('a' + i - 1))));
        }
        // Three cases for resolving names on Open: a known code with an outdated name, a code that
        // is not in the table, and a code without a name.
        writer.records[1].game.event.code = "E1";
        writer.records[1].game.event.name = "古い名";
        writer.records[2].game.event.code = "E9";
        writer.records[2].game.event.name = "自前";
        writer.records[3].game.staff.Edit().referee.code = "P1";
        ASSERT_TRUE(writer.Save());
        // The header's count is written by Save; spoil it to show it is not relied on.
        std::string bytes = filebytes::Read(document.path);
        // Field m holds a one-digit number, here 3. Writing 9 in its place keeps the length, so
        // the rest of the header still parses and only the count is wrong.
        bytes.replace(bytes.find("im13"), 4, "im19");
        filebytes::Write(document.path, bytes);
    }

    // Saves are backed up under the day of the clock, which stands at the day's last second.
    testsupport::FixedClock clock{{2024, 12, 31}, {23, 59, 59}};
    // Members are built in this order and destroyed in reverse, so the clock and the folder exist
    // for as long as the document does.
    testsupport::TempFolder folder;
    CollectionDocument document;
};

}  // namespace

TEST_F(CollectionDocumentTest, OpenReadsRecordsNotesAndTablesAndResolvesNames)
{
    WriteSample();
    // One note: number field N holds the record code 2, and text field C holds the one-character
    // text "x".
    filebytes::Write(folder.Path() + "/games_付箋.ktx", "iN12_C11x\r\n");
    ASSERT_TRUE(document.Open());
    ASSERT_EQ(3, document.records.GetCount());
    EXPECT_EQ(1, document.notes.notes.GetCount());
    EXPECT_EQ(2, document.notes.notes[1].recordCode);
    EXPECT_EQ(folder.Path() + "/kisi.ktb", document.playerTable.fileName);  // found beside
    EXPECT_EQ(1, document.playerTable.GetCount());
    EXPECT_SJIS_EQ("棋聖戦", document.records[1].game.event.name);
    EXPECT_SJIS_EQ("自前", document.records[2].game.event.name);  // unknown code keeps its name
    EXPECT_SJIS_EQ("小林光一", document.records[3].game.staff->referee.name);
    EXPECT_FALSE(document.records[1].modified);

    // Unmodified records keep their lines: the resolved names are not written.
    const std::string before = filebytes::Read(document.path);
    ASSERT_TRUE(document.Save());
    const std::string after = filebytes::Read(document.path);
    EXPECT_NE(std::string::npos, after.find("im13"));  // the true count
    // The first line is the header, whose count has changed from 9 to 3, so the comparison starts
    // at the first line break.
    EXPECT_EQ(before.substr(before.find("\r\n")), after.substr(after.find("\r\n")));
}

TEST_F(CollectionDocumentTest, SaveBacksUpThePreviousVersionAndSavesModifiedTables)
{
    WriteSample();
    const std::string previous = filebytes::Read(document.path);
    ASSERT_TRUE(document.Open());
    document.records[2].game.title = "changed";
    document.records[2].modified = true;
    document.playerTable.RowAt(1).name = "新名";
    document.playerTable.modified = true;
    // Changed without setting the flag, so Save must leave the file of this table as it was.
    document.eventTable.RowAt(1).name = "not saved";
    ASSERT_TRUE(document.Save());
    EXPECT_TRUE(document.unbackedFiles.IsEmpty());

    // The backup takes the name of the file with the day of the clock before the extension, and
    // holds the bytes from before this save.
    const std::string backup = folder.Path() + "/bak/games_" + kToday + ".ki5";
    EXPECT_EQ(previous, filebytes::Read(backup));
    EXPECT_NE(previous, filebytes::Read(document.path));
    EXPECT_SJIS_EQ("P1\tｺﾊﾞﾔｼ\t新名\t\t\t\r\n", filebytes::Read(folder.Path() + "/kisi.ktb"));
    EXPECT_SJIS_EQ("E1\tｷｾｲ\t棋聖戦\t\t\t\r\n", filebytes::Read(folder.Path() + "/kisen.ktb"));

    CollectionDocument reopened;
    reopened.path = document.path;
    ASSERT_TRUE(reopened.Open());
    EXPECT_EQ("achangedc", Titles(reopened.records));
}

// A collection a class shares through a group keeps, with its table and its sticky notes, the
// group and the mode it had, so that the group's next member may still save it.
TEST_F(CollectionDocumentTest, SaveKeepsTheGroupOfSharedFiles)
{
    namespace fs = std::filesystem;
    WriteSample();
    const std::string notes = folder.Path() + "/games_付箋.ktx";
    filebytes::Write(notes, "iN12_C11x\r\n");
    const std::vector<std::string> shared = {document.path, folder.Path() + "/kisi.ktb", notes};
    const long group = testsupport::OtherGroupFor(document.path);
    // A user may only hand a file to a group they belong to, so with no second group the chown
    // below could not succeed.
    if (group < 0) {
        GTEST_SKIP() << "this user belongs to no second group to share a file through";
    }
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write;
    for (const std::string& path : shared) {
        const std::string native = TextCodec::ToNativePath(path);
        // An owner of -1 leaves the owner unchanged and sets only the group.
        ASSERT_EQ(0, chown(native.c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(group)));
        fs::permissions(native, mode);
    }
    ASSERT_TRUE(document.Open());
    document.records[2].game.title = "changed";
    document.records[2].modified = true;
    document.playerTable.RowAt(1).name = "新名";
    document.playerTable.modified = true;
    document.notes.modified = true;
    // Saving puts a new file in place of the old one. Such a file would start with the user's own
    // group and default mode, so both have to be carried over from the file it replaces.
    ASSERT_TRUE(document.Save());
    for (const std::string& path : shared) {
        SCOPED_TRACE(testsupport::Readable(path));
        const std::string native = TextCodec::ToNativePath(path);
        EXPECT_EQ(group, testsupport::GroupOf(native));
        EXPECT_EQ(mode, fs::status(native).permissions());
    }
    // Shows that the collection was really rewritten; a file left untouched would pass the checks
    // above as well.
    EXPECT_NE(std::string::npos, filebytes::Read(document.path).find("changed"));
}

TEST_F(CollectionDocumentTest, FailedSaveIsReported)
{
    // Two ways to fail: a folder that does not exist, and no path at all. Both come back as false.
    document.path = folder.Path() + "/missing/games.ki5";
    document.records.records.push_back(MakeRecord(1, "x"));
    EXPECT_FALSE(document.Save());
    document.path.clear();
    EXPECT_FALSE(document.Save());
}

TEST_F(CollectionDocumentTest, UnreadableFileIsNeverOverwrittenByAnEmptyCollection)
{
    // A folder at this path exists but cannot be read as a file, whatever rights the user has.
    ASSERT_EQ(0, mkdir(document.path.c_str(), 0755));
    EXPECT_FALSE(document.Open());
    EXPECT_EQ(0, document.records.GetCount());
    // Whatever lies at that path now, a save does not replace it.
    ASSERT_EQ(0, rmdir(document.path.c_str()));
    filebytes::Write(document.path, "bE1bM1\r\nprecious\r\n");
    // The failed Open left the document empty and marked it, so Save refuses even though an
    // ordinary file now lies at the path. Without that mark the empty document would replace the
    // file.
    EXPECT_FALSE(document.Save());
    EXPECT_EQ("bE1bM1\r\nprecious\r\n", filebytes::Read(document.path));
    // A successful open lifts the guard.
    ASSERT_TRUE(document.Open());
    EXPECT_TRUE(document.Save());
}

TEST_F(CollectionDocumentTest, StickyNotesFileIsDeletedWhenNoNotesAreLeft)
{
    const std::string notes = folder.Path() + "/games_付箋.ktx";
    // The file holds a note, but this document was never opened and has none. Flagged as modified,
    // its empty list means that the file has to go.
    filebytes::Write(notes, "iN11\r\n");
    document.notes.modified = true;
    EXPECT_TRUE(document.SaveStickyNotes());
    EXPECT_FALSE(FileSystem::Exists(notes));
}

TEST(CollectionDocumentCodes, AssignAfterRaiseAndReset)
{
    CollectionDocument document;
    for (int i = 1; i <= 10; ++i) {
        // Records 3 and 8 have no code; the others have their position as code, up to 10.
        document.records.records.push_back(MakeRecord(i == 3 || i == 8 ? 0 : i, ""));
    }
    // The header's last code, 4, lies below the highest code in use. Counting on from it would
    // give record 3 the code 5, which record 5 already has. The last code is first raised to 10,
    // so the new codes are 11 and 12. Records that already have a code keep it and stay
    // unmodified.
    document.header.lastRecordCode = 4;
    document.AssignRecordCodes(true);
    EXPECT_EQ(11, document.records[3].header.autoCode);
    EXPECT_EQ(12, document.records[8].header.autoCode);
    EXPECT_EQ(12, document.header.lastRecordCode);
    EXPECT_TRUE(document.records[3].modified);
    EXPECT_FALSE(document.records[4].modified);

    // After the reset every record counts as having no code and numbering starts again from 1, so
    // codes follow positions and all records become modified.
    document.ResetRecordCodes();
    document.AssignRecordCodes(false);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(i, document.records[i].header.autoCode);
        EXPECT_TRUE(document.records[i].modified);
    }
    EXPECT_EQ(10, document.header.lastRecordCode);

    document.records.records.insert(document.records.records.begin(), MakeRecord(0, ""));
    // Numbers the records from 1 in their present order and also gives a code to a record without
    // one, here the new first record.
    document.StorePositions();
    EXPECT_EQ(1, document.records[1].position);
    EXPECT_EQ(11, document.records[11].position);
    EXPECT_EQ(12, document.records[1].header.autoCode);  // the last code is raised to 11 first
}

TEST(CollectionDocumentRecords, InsertBeyondTheEndPadsAndRemoveIgnoresBadPositions)
{
    CollectionDocument document;
    for (const char* title : {"a", "b", "c", "d"}) {
        document.records.records.push_back(MakeRecord(0, title));
    }
    // Position 7 in a list of four: 5 and 6 are filled with empty records so that "z" lands
    // exactly at 7. Inserting inside the list moves the later records back by one.
    document.InsertRecord(7, MakeRecord(0, "z"));
    EXPECT_EQ("abcd--z", Titles(document.records));
    document.InsertRecord(2, MakeRecord(0, "y"));
    EXPECT_EQ("aybcd--z", Titles(document.records));
    document.InsertRecord(9, MakeRecord(0, "e"));  // count + 1 appends
    EXPECT_EQ("aybcd--ze", Titles(document.records));
    // The list holds nine records, so 0 and 10 lie outside it and change nothing; only the removal
    // at 1 takes effect, dropping "a".
    document.RemoveRecord(0);
    document.RemoveRecord(10);
    document.RemoveRecord(1);
    EXPECT_EQ("ybcd--ze", Titles(document.records));
    CollectionDocument::Resize(document.records, 3);
    EXPECT_EQ("ybc", Titles(document.records));
}

TEST(CollectionDocumentTables, ShortenPlayerCodesCutsWholeCharacters)
{
    CollectionDocument document;
    // Only codes of exactly seven characters are cut: the first five stay and the last two move to
    // the fifth column. Six and eight characters are left alone. Characters count, not bytes:
    // those of the second code take two bytes each in Shift-JIS, so a cut after five bytes would
    // split the third.
    document.playerTable.rows.Add({"ABCDEFG", "", "x", "", "", 0});
    document.playerTable.rows.Add({"表ソ×表ソ×表", "", "y", "", "", 0});
    document.playerTable.rows.Add({"ABCDEF", "", "six", "", "", 0});
    document.playerTable.rows.Add({"ABCDEFGH", "", "eight", "", "", 0});
    GameRecord record = MakeRecord(1, "");
    // Codes in the records are cut by the same rule as those in the table, so this one still
    // matches its row afterwards. The referee's code is cut although the table has no row for it.
    record.game.black.code = "表ソ×表ソ×表";
    record.game.staff.Edit().referee.code = "1234567";
    record.game.white.code = "123456";
    document.records.records.push_back(record);
    document.records.records.push_back(MakeRecord(2, ""));

    EXPECT_TRUE(document.ShortenPlayerCodes());
    const CodeTable& table = document.playerTable;
    EXPECT_EQ("ABCDE", table.RowAt(1).code);
    EXPECT_EQ("FG", table.RowAt(1).fifth);
    EXPECT_SJIS_EQ("表ソ×表ソ", table.RowAt(2).code);
    EXPECT_SJIS_EQ("×表", table.RowAt(2).fifth);
    EXPECT_EQ("ABCDEF", table.RowAt(3).code);
    EXPECT_EQ("ABCDEFGH", table.RowAt(4).code);
    EXPECT_TRUE(table.modified);
    EXPECT_SJIS_EQ("表ソ×表ソ", document.records[1].game.black.code);
    EXPECT_EQ("12345", document.records[1].game.staff->referee.code);
    EXPECT_EQ("123456", document.records[1].game.white.code);
    EXPECT_TRUE(document.records[1].modified);
    EXPECT_FALSE(document.records[2].modified);

    // The result tells whether any code was cut; here the only one has six characters.
    CollectionDocument unchanged;
    unchanged.playerTable.rows.Add({"ABCDEF", "", "six", "", "", 0});
    EXPECT_FALSE(unchanged.ShortenPlayerCodes());
}

TEST(CollectionDocumentTables, TablePathsResolveBesideTheCollection)
{
    testsupport::TempFolder folder;
    const std::string here = folder.Path() + "/";
    filebytes::Write(here + "kisi.ktb", "");
    filebytes::Write(here + "notes.txt", "");
    ASSERT_EQ(0, mkdir(TextCodec::ToNativePath(here + "表").c_str(),
                       0755));  // a folder whose name ends in 0x5C
    filebytes::Write(here + "表/own.ktb", "");
    const std::string collection = here + "c.ki5";
    // A stored path is kept if it names an existing .ktb file. Otherwise its last part, after a
    // slash, a backslash or a drive colon, is taken in the collection's folder, and that path is
    // returned even if nothing is there: kisen.ktb is never created in this test. The file
    // /etc/passwd may exist but is no table, so it is not used where it lies. A last part that is
    // empty or ".." gives an empty path.
    const struct {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"", ""},
        {here + "kisi.ktb", here + "kisi.ktb"},
        {here + "表/own.ktb", here + "表/own.ktb"},
        {"C:\\Kiyorin\\Data\\kisi.ktb", here + "kisi.ktb"},
        {"D:kisen.ktb", here + "kisen.ktb"},
        {"/gone/elsewhere/kisen.ktb", here + "kisen.ktb"},
        {here + "notes.txt", here + "notes.txt"},  // not a table: looked up beside, found there
        {"/etc/passwd", here + "passwd"},
        {"../../up.ktb", here + "up.ktb"},
        {"C:\\Data\\..", ""},
        {"C:\\Data\\", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_SJIS_EQ(c.expected, CollectionDocument::ResolveTablePath(c.stored, collection));
    }
}

TEST(CollectionDocumentTables, CountsAndMerges)
{
    CollectionDocument document;
    const char* subtitles[] = {"決勝", "予選", "決勝", "本戦", "準決勝", ""};
    for (int i = 0; i < 6; ++i) {
        // Records 1, 3 and 5 get the title, so it counts 3. The first two records have the coded
        // event and the other four an event known by name only. Black and White are the same two
        // players in all six.
        GameRecord record = MakeRecord(i + 1, i % 2 == 0 ? "名局" : "");
        record.game.event.subtitle = subtitles[i];
        record.game.event.code = i < 2 ? "E1" : "";
        record.game.event.name = i < 2 ? "棋聖戦" : "本因坊戦";
        record.game.black = {"P1", "甲", "", ""};
        record.game.white = {"", "乙", "", ""};
        record.game.result.winner = 1;
        document.records.records.push_back(record);
    }
    CodeTable table;
    // The count starts by clearing the table it is given, file name included. A table without a
    // file name cannot be saved, so these counts cannot end up in a real table file.
    table.fileName = "kept?";
    document.CountTitles(table);
    ASSERT_EQ(1, table.GetCount());
    EXPECT_EQ(3, table.RowAt(1).count);
    EXPECT_EQ("", table.fileName);

    // Record 6 has no subtitle, so the two recent ones come from records 4 and 5 and take rows 1
    // and 2. The others follow, 決勝 with its two uses before 予選, which makes four rows.
    EXPECT_EQ(2, document.CountRecentSubtitles(table, 6, 2));  // records 4 and 5 first
    ASSERT_EQ(4, table.GetCount());
    EXPECT_SJIS_EQ("本戦", table.RowAt(1).name);
    EXPECT_EQ(1, table.RowAt(1).count);
    EXPECT_SJIS_EQ("準決勝", table.RowAt(2).name);
    EXPECT_SJIS_EQ("決勝", table.RowAt(3).name);
    EXPECT_EQ(2, table.RowAt(3).count);
    // With no recent ones asked for, 決勝 leads the table.
    EXPECT_EQ(0, document.CountRecentSubtitles(table, 6, 0));
    EXPECT_SJIS_EQ("決勝", table.RowAt(1).name);

    document.eventTable.rows.Add({"E1", "ｷｾｲ", "棋聖戦", "", "", 0});
    document.eventTable.fileName = "kisen.ktb";
    CodeTable merged;
    // The merged table takes over the event table's row and file name. E1 counts its two records,
    // and 本因坊戦, which the table does not have, gets a row of its own with the other four.
    document.MergeEventTable(merged, true, true);
    EXPECT_EQ("kisen.ktb", merged.fileName);
    ASSERT_EQ(2, merged.GetCount());
    EXPECT_EQ(2, merged.RowAt(1).count);
    EXPECT_EQ(4, merged.RowAt(2).count);
    CodeTable players;
    document.MergePlayerTable(players, false, true);
    ASSERT_EQ(2, players.GetCount());
    // The document's player table is empty, so both rows come from the records: 甲 with the code P1
    // and 乙 without a code, each in all six games.
    EXPECT_EQ((CodeRow{"P1", "", "甲", "", "", 6}), players.RowAt(1));

    PlayerStats stats;
    document.GatherPlayerStats(stats);
    // Gathering twice into the same object must still give 6 games; adding to the old numbers
    // would give 12.
    document.GatherPlayerStats(stats);  // starts afresh
    ASSERT_EQ(2, stats.GetCount());
    EXPECT_EQ(6, stats[1].games);
}

// Saves killed before their rename leave temporary files; opening or saving the collection
// removes those of this collection, and only those.
// A save killed midway leaves its temporary file beside the file it was replacing: the
// collection's, its notes', its tables', or a backup copy's in "bak" (of any earlier day). Open
// and Save remove every one of them, and nothing that only looks alike.
TEST_F(CollectionDocumentTest, OpenAndSaveRemoveTheLeftoversOfKilledSavesOfEveryFile)
{
    WriteSample();
    filebytes::Write(folder.Path() + "/games_付箋.ktx", "iN12\r\n");
    const std::string mark = ReplacingFile::kTemporaryMark;
    const std::string backupDay = "20240131";
    // A leftover's name is that of the file being replaced, then the mark, then six characters.
    // Backups have an eight-digit day between name and extension, and those of any day are
    // cleared, not only of the clock's.
    const std::vector<std::string> leftovers = {
        "games.ki5" + mark + "Q1w2E3",
        "games_付箋.ktx" + mark + "Q1w2E3",
        "kisen.ktb" + mark + "Q1w2E3",
        "kisi.ktb" + mark + "Q1w2E3",
        "bak/games_" + backupDay + ".ki5" + mark + "Q1w2E3",
        "bak/games_" + std::string(kToday) + ".ki5" + mark + "a1b2c3",
        "bak/games_付箋_" + backupDay + ".ktx" + mark + "Q1w2E3",
        "bak/kisen_" + backupDay + ".ktb" + mark + "Q1w2E3",
        "bak/kisi_" + backupDay + ".ktb" + mark + "Q1w2E3",
    };
    // Near misses that must survive: another collection's leftovers, an ending of four characters
    // instead of six, files without the mark, and "old" where a backup has its day.
    const std::vector<std::string> kept = {
        "other.ki5" + mark + "Q1w2E3",  // another collection's
        "games.ki5" + mark + "Q1w2",
        "games.ki5.bak",
        "bak/games_" + backupDay + ".ki5",  // a backup itself
        "bak/other_" + backupDay + ".ki5" + mark + "Q1w2E3",
        "bak/games_old.ki5" + mark + "Q1w2E3",
    };
    // Writing a file does not create its folder, so "bak" has to exist before files are put in it.
    std::filesystem::create_directory(folder.Path() + "/bak");
    for (const std::string& name : kept) {
        filebytes::Write(folder.Path() + "/" + name, "not ours to remove");
    }
    // The leftovers are written anew for each step, because Open has already removed the first
    // set. The files to keep are written once and must outlast both steps.
    for (const char* step : {"Open", "Save"}) {
        SCOPED_TRACE(step);
        for (const std::string& name : leftovers) {
            filebytes::Write(folder.Path() + "/" + name, "bE1bM1\r\nhalf a save");
        }
        ASSERT_TRUE(std::string(step) == "Open" ? document.Open() : document.Save());
        for (const std::string& name : leftovers) {
            EXPECT_FALSE(FileSystem::Exists(folder.Path() + "/" + name)) << name;
        }
        for (const std::string& name : kept) {
            EXPECT_TRUE(FileSystem::Exists(folder.Path() + "/" + name)) << name;
        }
    }
}

// The program's own files beside it are replaced the same way; each save of one clears what
// killed saves of it left, and leaves the others' alone.
TEST_F(CollectionDocumentTest, EveryKeptFileSweepsItsLeftoversWhenSaved)
{
    struct Case {
        const char* name;
        // Saves some content to the given path through the class that owns this kind of file, and
        // returns what its save returned.
        std::function<bool(const std::string&)> save;
    };
    // Each entry puts something into its object first, since the test expects the file itself to
    // exist after the save. Passing false to Save writes it whether or not it is flagged as
    // modified.
    const Case cases[] = {
        {"設定.ini",
         [](const std::string& path) {
             SettingsFile settings(path);
             settings.List().Set("key", "value");
             return settings.Save();
         }},
        {"coment.txt",
         [](const std::string& path) {
             CodeTable phrases;
             phrases.fileName = path;
             phrases.CountUse("よろしく", true);
             return phrases.Save(false);
         }},
        {"kigou.txt",
         [](const std::string& path) {
             SymbolSet symbols;
             symbols.fileName = path;
             symbols.SetDefaults();
             return symbols.Save();
         }},
        {"games_付箋.ktx",
         [](const std::string& path) {
             StickyNoteFile notes;
             notes.fileName = path;
             notes.notes.SetCount(1);
             return notes.Save(false);
         }},
        {"kisen.ktb",
         [](const std::string& path) {
             CodeTable table;
             table.fileName = path;
             table.AddPair("E1", "棋聖戦");
             return table.Save(false);
         }},
    };
    const std::string mark = ReplacingFile::kTemporaryMark;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder here;
        const std::string path = here.Path() + "/" + c.name;
        const std::string leftover = path + mark + "Zx9Yw8";
        // The same name with an "a" in front. A sweep that looked for the name anywhere in a file
        // name, not from its start, would remove this one too.
        const std::string foreign = here.Path() + "/a" + c.name + mark + "Zx9Yw8";
        filebytes::Write(leftover, "half a save");
        filebytes::Write(foreign, "another file's");
        EXPECT_TRUE(c.save(path));
        EXPECT_TRUE(FileSystem::Exists(path));
        EXPECT_FALSE(FileSystem::Exists(leftover));
        EXPECT_TRUE(FileSystem::Exists(foreign));
    }
}

TEST_F(CollectionDocumentTest, ReadOnlyCollectionIsNotReplaced)
{
    WriteSample();
    ASSERT_TRUE(document.Open());
    const std::string before = filebytes::Read(document.path);
    // Renaming a new file over an old one needs write access to the folder, not to the file, so
    // the system would not stop the replacement. Save has to look at the file's own mode and
    // refuse.
    ASSERT_EQ(0, chmod(document.path.c_str(), 0444));
    document.records[1].modified = true;
    document.records[1].game.title = "changed";
    EXPECT_FALSE(document.Save());
    EXPECT_SJIS_EQ(document.path + ">ファイルが読み取り専用になっています。\n",
                   Named(document.unsavedFiles));
    EXPECT_EQ(before, filebytes::Read(document.path));
    ASSERT_EQ(0, chmod(document.path.c_str(), 0644));
    EXPECT_TRUE(document.Save());
    // The list tells of the latest save only: the refusal above is gone once a save succeeds.
    EXPECT_TRUE(document.unsavedFiles.IsEmpty());
}

// A code table or notes file that exists but cannot be read is reported by name and never
// saved over (a 3-row table once became the 1 row added after it read as empty).
TEST_F(CollectionDocumentTest, UnreadableTablesAndNotesAreReportedAndNeverSavedOver)
{
    WriteSample();
    const std::string events = folder.Path() + "/kisen.ktb";
    const std::string notes = folder.Path() + "/games_付箋.ktx";
    ASSERT_EQ(0, remove(events.c_str()));
    ASSERT_EQ(0, mkdir(events.c_str(), 0755));  // there, but no file to read
    ASSERT_EQ(0, mkdir(TextCodec::ToNativePath(notes).c_str(), 0755));
    // Open succeeds as long as the collection itself can be read. Unreadable companions are only
    // listed, the notes before the tables.
    ASSERT_TRUE(document.Open());
    ASSERT_EQ(2, document.unreadableFiles.GetCount());
    EXPECT_SJIS_EQ(notes, document.unreadableFiles[1]);
    EXPECT_EQ(events, document.unreadableFiles[2]);
    EXPECT_EQ(0, document.eventTable.GetCount());

    // The table read as empty, so with this row it holds just one. Writing it out would replace
    // whatever rows the unread file has, which is why Save must refuse despite the flag.
    document.eventTable.AddPair("E2", "本因坊戦");
    document.eventTable.modified = true;
    document.playerTable.modified = true;
    document.notes.modified = true;
    // One refused file makes the whole result false, but the others are still written. The notes
    // are not named here although they are flagged, because SaveStickyNotes saves them; its own
    // call below starts a new list.
    EXPECT_FALSE(document.Save());
    const std::string unread = ">開いたときに読めなかったファイルです。\n";
    EXPECT_SJIS_EQ(events + unread, Named(document.unsavedFiles));
    EXPECT_TRUE(std::filesystem::is_directory(events));
    EXPECT_TRUE(FileSystem::Exists(folder.Path() + "/kisi.ktb"));  // the readable one is saved
    EXPECT_FALSE(document.SaveStickyNotes());
    EXPECT_SJIS_EQ(notes + unread, Named(document.unsavedFiles));
}

// Each file whose backup could not be made is named, the notes' as well as the collection's
// and its tables' (the files themselves are still written).
TEST_F(CollectionDocumentTest, BackupsThatCouldNotBeMadeNameTheirFiles)
{
    WriteSample();
    filebytes::Write(folder.Path() + "/games_付箋.ktx", "iN12\r\n");
    ASSERT_TRUE(document.Open());
    std::filesystem::remove_all(folder.Path() + "/bak");
    // With a plain file named "bak" in the way, the backup folder can be neither used nor created.
    filebytes::Write(folder.Path() + "/bak", "a file where the folder should be");
    document.notes.notes.SetCount(1);
    document.notes.modified = true;
    // A missing backup does not make the save fail: the result stays true and the file is named in
    // unbackedFiles instead.
    ASSERT_TRUE(document.SaveStickyNotes());
    const std::string noFolder = ">フォルダがありません。\n";
    EXPECT_SJIS_EQ(folder.Path() + "/games_付箋.ktx" + noFolder, Named(document.unbackedFiles));

    document.eventTable.modified = true;
    // The list starts afresh, so the notes named a moment ago are gone, and the collection comes
    // before its table.
    ASSERT_TRUE(document.Save());
    EXPECT_SJIS_EQ(document.path + noFolder + folder.Path() + "/kisen.ktb" + noFolder,
                   Named(document.unbackedFiles));
}

// A collection that may not be replaced leaves its tables to be saved all the same: each file
// is written or named.
TEST_F(CollectionDocumentTest, ARefusedCollectionStillSavesItsChangedTables)
{
    WriteSample();
    ASSERT_TRUE(document.Open());
    ASSERT_EQ(0, chmod(document.path.c_str(), 0444));
    document.eventTable.AddPair("E2", "本因坊戦");
    document.eventTable.modified = true;
    EXPECT_FALSE(document.Save());
    ASSERT_EQ(0, chmod(document.path.c_str(), 0644));
    EXPECT_SJIS_EQ(document.path + ">ファイルが読み取り専用になっています。\n",
                   Named(document.unsavedFiles));
    // Loaded from disk into a separate table: E1 from the sample and the added E2 show that the
    // table was written although the collection was refused.
    CodeTable events;
    events.fileName = folder.Path() + "/kisen.ktb";
    ASSERT_TRUE(events.Load());
    EXPECT_EQ(2, events.GetCount());
}

// One message for a save (or the notes' save and the collection's together): the files not
// written, then the backups not made, each file once, under why. A file not written kept its
// previous version, so its backup is not asked for.
TEST(CollectionDocumentSaveFailures, NameEveryFileOnceUnderWhy)
{
    using Files = std::vector<std::pair<const char*, const char*>>;
    // Keeps the order given and passes duplicates on, so that the message text has to deal with
    // both.
    auto list = [](const Files& files) {
        UnwrittenFiles out;
        for (const auto& [path, reason] : files) {
            out.Add(path, reason);
        }
        return out;
    };
    const std::string nl = StrUtil::NewLine();
    const std::string notSaved = "次のファイルを保存できませんでした。";
    const std::string notBackedUp = "次のファイルのバックアップを作れませんでした。";
    const char* full = "ディスクの空きが足りません。";
    const char* locked = "ファイルが読み取り専用になっています。";
    const char* noFolder = "フォルダがありません。";
    struct Case {
        const char* what;
        UnwrittenFiles unsaved;
        UnwrittenFiles unbacked;
        std::string expected;
    };
    // Files are grouped by reason, in the order the reasons first appear, with an empty line
    // between groups. In the case with a refused table and failed backups, kisen.ktb comes twice
    // and keeps its first reason, as does a.ki5 among the backups; kisen.ktb is then left out of
    // the backups because it was not saved. An empty reason leaves the heading alone on its line.
    const Case cases[] = {
        {"nothing failed", {}, {}, ""},
        {"a table refused",
         list({{"/d/kisen.ktb", locked}}),
         {},
         notSaved + locked + nl + "/d/kisen.ktb"},
        {"backups only",
         {},
         list({{"/d/a.ki5", noFolder}, {"/d/a_付箋.ktx", noFolder}}),
         notBackedUp + noFolder + nl + "/d/a.ki5" + nl + "/d/a_付箋.ktx"},
        {"a table refused, the other backups failed",
         list({{"/d/kisen.ktb", locked}, {"/d/kisen.ktb", full}}),
         list({{"/d/a_付箋.ktx", noFolder},
               {"/d/a.ki5", noFolder},
               {"/d/kisen.ktb", noFolder},
               {"/d/a.ki5", full}}),
         notSaved + locked + nl + "/d/kisen.ktb" + nl + nl + notBackedUp + noFolder + nl +
             "/d/a_付箋.ktx" + nl + "/d/a.ki5"},
        {"two reasons, each with its files in the order they came",
         list({{"/d/a.ki5", full}, {"/d/kisen.ktb", locked}, {"/d/a_付箋.ktx", full}}),
         {},
         notSaved + full + nl + "/d/a.ki5" + nl + "/d/a_付箋.ktx" + nl + nl + notSaved + locked +
             nl + "/d/kisen.ktb"},
        {"a backup whose file was not saved either is not named", list({{"/d/a.ki5", full}}),
         list({{"/d/a.ki5", full}}), notSaved + full + nl + "/d/a.ki5"},
        {"nothing told of why", list({{"/d/a.ki5", ""}}), {}, notSaved + nl + "/d/a.ki5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_SJIS_EQ(c.expected, CollectionDocument::SaveFailureText(c.unsaved, c.unbacked));
    }
}

TEST_F(CollectionDocumentTest, ReplacedTablesKeepTheirPreviousVersion)
{
    WriteSample();
    const std::string events = folder.Path() + "/kisen.ktb";
    const std::string threeRows =
        "E1\tｷｾｲ\t棋聖戦\t\t\t\r\nE2\tﾒｲｼﾞﾝ\t名人戦\t\t\t\r\n"
        "E3\tﾎﾝｲﾝﾎﾞｳ\t本因坊戦\t\t\t\r\n";
    // Replaces the sample's one-row table before Open, so the document loads three rows and these
    // exact bytes are what the backup must hold.
    filebytes::Write(events, threeRows);
    ASSERT_TRUE(document.Open());
    ASSERT_EQ(3, document.eventTable.GetCount());
    document.eventTable.AddPair("E4", "碁聖戦");
    document.eventTable.modified = true;
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(threeRows, filebytes::Read(folder.Path() + "/bak/kisen_" + kToday + ".ktb"));
    EXPECT_NE(std::string::npos, filebytes::Read(events).find("E4"));

    document.notes.modified = true;
    // With no notes left the save would delete the file instead of replacing it.
    document.notes.notes.SetCount(1);
    // Written after Open, so the document never read this text. The backup must therefore be a
    // copy of the file on disk, not of anything the document holds.
    filebytes::Write(folder.Path() + "/games_付箋.ktx", "iN12\r\n");
    ASSERT_TRUE(document.SaveStickyNotes());
    EXPECT_EQ("iN12\r\n", filebytes::Read(folder.Path() + "/bak/games_付箋_" + kToday + ".ktx"));
}

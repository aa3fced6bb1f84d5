/*
 * Checks the batch export of a collection, one file per record, into temporary folders. A file is
 * named after the collection, with the record's number and the format's extension, and the tests
 * read the files back to see that the right record is in each. They also follow what the batch
 * reports: the paths written, the replacement number where a name was taken, and the reason when
 * nothing could be written.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "formats/exchange/RecordExport.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/files/FileSystem.h"
#include "support/TestSupport.h"

namespace {

Collection ThreeGames()
{
    Collection collection;
    const char* names[] = {"一", "二", "三"};
    for (const char* name : names) {
        GameRecord record;
        record.game.black.name = name;
        // Two moves, (4, 4) and (16, 16). The games differ only in the black name, which is how a
        // test tells the records apart.
        record.mainLine = MoveList("44gg");
        collection.records.push_back(record);
    }
    return collection;
}

}  // namespace

TEST(SgfExport, WritesOneNumberedFilePerRecord)
{
    testsupport::TempFolder folder;
    Collection collection = ThreeGames();
    SgfExport batch(collection);
    // Only the bare name of the second argument is used: its folder and extension are dropped, and
    // the folder need not exist.
    EXPECT_TRUE(batch.Run(folder.Path(), "/somewhere/打碁集A.ki5"));
    EXPECT_FALSE(batch.errorFlag);
    ASSERT_EQ(3u, batch.written.size());
    const char* names[] = {"一", "二", "三"};
    for (int i = 1; i <= 3; ++i) {
        const std::string path = folder.Path() + "/打碁集A_" + std::to_string(i) + ".SGF";
        SCOPED_TRACE(path);
        // The fields are the path, the record's number from 1, and the replacement number, which
        // is 0 when the planned name was free.
        EXPECT_EQ((FileRuns::File{path, i, 0}), batch.written[i - 1]);
        GameRecord record;
        SgfReader reader(path, record);
        ASSERT_TRUE(reader.Read());
        EXPECT_SJIS_EQ(names[i - 1], record.game.black.name);
    }
}

// A file or a folder that has a record's name is passed over: the record's file gets the next
// free number, and the batch tells which number each file got.
TEST(SgfExport, NeverReplacesAnExistingFileOrFolder)
{
    for (const bool folderInPlace : {false, true}) {
        SCOPED_TRACE(folderInPlace ? "a folder" : "a file");
        testsupport::TempFolder folder;
        const std::string taken = folder.Path() + "/games_1.SGF";
        if (folderInPlace) {
            ASSERT_TRUE(FileSystem::CreateFolder(folder.Path() + "/", "games_1.SGF"));
        } else {
            ASSERT_TRUE(ExchangeFile::WriteAll(taken, "keep me"));
        }
        Collection collection = ThreeGames();
        SgfExport batch(collection);
        // The folder is given with a closing slash here and without one above; the paths must come
        // out with a single slash either way.
        EXPECT_TRUE(batch.Run(folder.Path() + "/", "games.ki5"));
        if (!folderInPlace) {
            std::string bytes;
            ASSERT_TRUE(ExchangeFile::ReadAll(taken, bytes));
            EXPECT_EQ("keep me", bytes);
        }
        EXPECT_TRUE(FileSystem::Exists(folder.Path() + "/games_1(2).SGF"));
        // Replacement numbers start at 2. Only record 1 is moved aside; the others keep their
        // planned names and report 0.
        const std::vector<FileRuns::File> written = {{folder.Path() + "/games_1(2).SGF", 1, 2},
                                                     {folder.Path() + "/games_2.SGF", 2, 0},
                                                     {folder.Path() + "/games_3.SGF", 3, 0}};
        EXPECT_EQ(written, batch.written);
    }
}

// A collection whose name is nearly as long as a folder takes: where a record's planned name is
// taken, the numbered name that replaces it fits the folder, the end of the collection's name
// giving way where "(2)" would pass the limit (the record's number stays, and the batch tells),
// and a second export finds those names taken too; only a planned name that passes the limit
// itself is refused, as too long. Names of letters and of kanji, counted in bytes on disk.
TEST(SgfExport, NumberedNamesOfALongCollectionNameFitTheFolder)
{
    testsupport::TempFolder folder;
    // The limit is asked of the folder itself, since it depends on the file system, and it counts
    // bytes.
    const size_t limit = static_cast<size_t>(pathconf(folder.Path().c_str(), _PC_NAME_MAX));
    const size_t planned = std::string("_1.SGF").size();
    // With a limit of 255, planned is 6 and "(2)" adds 3. A title of 246 just fits with the
    // number, 247 must lose its end, 249 just fits as planned, and 250 is already too long as
    // planned.
    for (const size_t title : {size_t{200}, limit - 17 - planned, limit - planned - 3,
                               limit - planned - 2, limit - planned, limit - planned + 1}) {
        for (const char* unit : {"a", "棋"}) {
            SCOPED_TRACE(testing::Message()
                         << title << " bytes of " << testsupport::Readable(unit));
            // Each round starts with an empty folder, or the names of the round before would count
            // as taken.
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directory(folder.Path());
            const std::string name = testsupport::NameOfBytes(title, unit);
            const std::string base = folder.Path() + "/" + name;
            const bool tooLong = title + planned > limit;
            // All three planned names are taken beforehand, so each record is forced to a numbered
            // name.
            for (int i = 1; i <= 3 && !tooLong; ++i) {
                ASSERT_TRUE(
                    ExchangeFile::WriteAll(base + "_" + std::to_string(i) + ".SGF", "keep"));
            }
            // The second run meets both the planned names and the (2) names of the first, so it
            // has to reach (3), also where the title was shortened.
            for (int number : {2, 3}) {
                Collection collection = ThreeGames();
                SgfExport batch(collection);
                EXPECT_EQ(!tooLong, batch.Run(folder.Path(), "/c/" + name + ".ki5"));
                if (tooLong) {
                    EXPECT_EQ(3u, batch.unwritten.size());
                    EXPECT_SJIS_EQ("ファイル名が長すぎます。", batch.unwrittenReason);
                    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
                    // Nothing was written, so a second run would have no names to run into.
                    break;
                }
                ASSERT_EQ(3u, batch.written.size());
                for (int i = 1; i <= 3; ++i) {
                    const FileRuns::File& file = batch.written[static_cast<size_t>(i) - 1];
                    const std::string end =
                        "_" + std::to_string(i) + "(" + std::to_string(number) + ").SGF";
                    const std::string bare = file.path.substr(folder.Path().size() + 1);
                    EXPECT_EQ(number, file.number);
                    // The name is measured as it stands on disk, because a kanji may take a
                    // different number of bytes there than in the program's own text.
                    EXPECT_LE(testsupport::BytesOnDisk(bare), limit);
                    // Shortening must happen exactly when the full title with its ending would
                    // pass the limit, and be reported just then.
                    EXPECT_EQ(title + end.size() > limit, file.shortened);
                    if (file.shortened) {
                        EXPECT_LT(bare.size() - end.size(), name.size());
                    } else {
                        EXPECT_SJIS_EQ(name + end, bare);
                    }
                    // Whatever is cut comes off the title; the record's number, the replacement
                    // number and the extension stay whole.
                    EXPECT_EQ(0u, bare.compare(bare.size() - end.size(), end.size(), end));
                    GameRecord record;
                    SgfReader reader(file.path, record);
                    EXPECT_TRUE(reader.Read());
                }
            }
            // The files that held the planned names must come through both exports unchanged.
            for (int i = 1; i <= 3 && !tooLong; ++i) {
                std::string bytes;
                ASSERT_TRUE(ExchangeFile::ReadAll(base + "_" + std::to_string(i) + ".SGF", bytes));
                EXPECT_EQ("keep", bytes);
            }
        }
    }
}

TEST(SgfExport, ReportsFilesItCannotWrite)
{
    Collection collection = ThreeGames();
    SgfExport batch(collection);
    EXPECT_FALSE(batch.Run("/no/such/folder", "games.ki5"));
    ASSERT_EQ(3u, batch.unwritten.size());
    // A failed record is still listed under its planned path, and the batch goes through all three
    // instead of stopping at the first.
    EXPECT_EQ((FileRuns::File{"/no/such/folder/games_3.SGF", 3, 0}), batch.unwritten[2]);
    EXPECT_SJIS_EQ("フォルダがありません。", batch.unwrittenReason);
    EXPECT_TRUE(batch.written.empty());
    // The missing folder is told through unwrittenReason and errorFlag; errorLines stays empty.
    EXPECT_TRUE(batch.errorLines.IsEmpty());
    EXPECT_TRUE(batch.errorFlag);
}

TEST(IgdExport, WritesFilesThatReadBack)
{
    testsupport::TempFolder folder;
    Collection collection = ThreeGames();
    IgdExport batch(collection);
    EXPECT_TRUE(batch.Run(folder.Path(), "games.ki5"));
    GameRecord record;
    // The middle file is read, so a batch that wrote the first or the last record into every file
    // would fail here.
    IgdReader reader(folder.Path() + "/games_2.IGD", record);
    ASSERT_TRUE(reader.Read());
    EXPECT_SJIS_EQ("二", record.game.black.name);
    EXPECT_EQ("44gg", record.mainLine.Text());
}

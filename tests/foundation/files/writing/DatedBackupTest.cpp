#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "foundation/files/writing/DatedBackup.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "platform/text/TextCodec.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class DatedBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(source, "version 1");
        backup.currentMonthCount = 7;
        backup.earlierMonthCount = 1;
        backup.subFolder = "bak";
        backup.source = source;
    }

    void Place(std::initializer_list<const char*> names)
    {
        std::filesystem::create_directory(bak);
        for (const char* name : names) {
            WriteBytes(bak + name, name);
        }
    }

    std::vector<std::string> BackupNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(bak)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder folder;
    std::string source = folder.Path() + "/go.ki5";
    std::string bak = folder.Path() + "/bak/";
    DatedBackup backup;
};

TEST_F(DatedBackupTest, FirstBackupMakesTheFolder)
{
    EXPECT_TRUE(backup.RunOn("20060309"));
    EXPECT_EQ((std::vector<std::string>{"go_20060309.ki5"}), BackupNames());
    EXPECT_EQ("version 1", ReadBytes(bak + "go_20060309.ki5"));
}

TEST_F(DatedBackupTest, KeepsTheLatestOfEachMonth)
{
    Place({"go_20060101.ki5", "go_20060115.ki5", "go_20060201.ki5", "go_20060301.ki5",
           "go_20060302.ki5", "go_20060303.ki5", "go_20060304.ki5", "go_20060305.ki5",
           "go_20060306.ki5", "go_20060307.ki5", "go_20060308.ki5"});
    EXPECT_TRUE(backup.RunOn("20060309"));
    EXPECT_EQ((std::vector<std::string>{"go_20060115.ki5", "go_20060201.ki5", "go_20060302.ki5",
                                        "go_20060303.ki5", "go_20060304.ki5", "go_20060305.ki5",
                                        "go_20060306.ki5", "go_20060307.ki5", "go_20060308.ki5",
                                        "go_20060309.ki5"}),
              BackupNames());
}

TEST_F(DatedBackupTest, SecondSaveOnTheSameDayKeepsTheDaysFirstBackup)
{
    // The saver backs up before it writes: the day's backup holds the version from before the
    // day's first save, and later saves that day leave it alone.
    ASSERT_TRUE(backup.RunOn("20060309"));
    WriteBytes(source, "version 2");
    ASSERT_TRUE(backup.RunOn("20060309"));
    WriteBytes(source, "version 3");
    EXPECT_EQ("version 1", ReadBytes(bak + "go_20060309.ki5"));
    EXPECT_EQ((std::vector<std::string>{"go_20060309.ki5"}), BackupNames());

    ASSERT_TRUE(backup.RunOn("20060310"));
    EXPECT_EQ("version 3", ReadBytes(bak + "go_20060310.ki5"));
}

TEST_F(DatedBackupTest, LeavesOtherFilesInTheBackupFolderAlone)
{
    // go_pro.ki5's backups match the search pattern of go.ki5 but are not its own.
    Place({"go_pro_20060101.ki5", "go_pro_20060102.ki5", "go_20060101.ki5", "go_20060102.ki5",
           "go_2006010.ki5", "go_200601011.ki5", "go_abcdefgh.ki5", "GO_20060103.ki5",
           "go_20060104.txt"});
    EXPECT_TRUE(backup.RunOn("20060309"));
    EXPECT_EQ(
        (std::vector<std::string>{"GO_20060103.ki5", "go_2006010.ki5", "go_200601011.ki5",
                                  "go_20060102.ki5", "go_20060104.txt", "go_20060309.ki5",
                                  "go_abcdefgh.ki5", "go_pro_20060101.ki5", "go_pro_20060102.ki5"}),
        BackupNames());
}

// A save killed while it copied a backup leaves the copy's temporary file in the backup folder.
// The next backup's own copy has another day's name, so the backup sweeps the leftovers of all
// of this source's backups itself, and touches nothing that is not one.
TEST_F(DatedBackupTest, RunSweepsWhatKilledCopiesOfItsBackupsLeft)
{
    const std::string mark = ReplacingFile::kTemporaryMark;
    const std::vector<std::string> leftovers = {
        "go_20060101.ki5" + mark + "Ab12Cd",  // killed on an earlier day
        "go_20060101.ki5" + mark + "zz99ZZ",
        "go_20060309.ki5" + mark + "Q1w2E3",  // killed earlier today
    };
    const std::vector<std::string> kept = {
        "go_20060101.ki5",
        "go_20060101.ki5" + mark + "Ab12",        // not the six characters of a temporary name
        "go_20060101.ki5" + mark + "Ab12Cd.x",    // more after them
        "go_pro_20060101.ki5" + mark + "Ab12Cd",  // another source's backup
        "GO_20060101.ki5" + mark + "Ab12Cd",      // a name that only looks alike
        "go_abcdefgh.ki5" + mark + "Ab12Cd",
        "go.ki5" + mark + "Ab12Cd",
    };
    std::filesystem::create_directory(bak);
    for (const std::string& name : leftovers) {
        WriteBytes(bak + name, "half a copy");
    }
    for (const std::string& name : kept) {
        WriteBytes(bak + name, name);
    }
    // A copy still running (another window of the program) keeps its file.
    ReplacingFile running(bak + "go_20060102.ki5");
    ASSERT_TRUE(running.Open());

    EXPECT_TRUE(backup.RunOn("20060309"));
    std::vector<std::string> expected = kept;
    expected.push_back("go_20060309.ki5");
    std::vector<std::string> names = BackupNames();
    ASSERT_EQ(expected.size() + 1, names.size());  // and the running copy's file
    for (const std::string& name : expected) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
    EXPECT_EQ("version 1", ReadBytes(bak + "go_20060309.ki5"));
    running.Discard();
    EXPECT_EQ(0, backup.RemoveLeftovers());
}

// A backup that could not be made is reported with why; the file itself is left alone.
TEST_F(DatedBackupTest, ReportsABackupThatCouldNotBeMade)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        bool sizeLimit;
        const char* reason;
    };
    const Case cases[] = {
        {"a file in the backup folder's place",
         [&] { WriteBytes(folder.Path() + "/bak", "a file where the folder should be"); }, false,
         "フォルダがありません。"},
        {"a folder in the backup's place",
         [&] { std::filesystem::create_directories(bak + "go_20060309.ki5"); }, false,
         "同じ名前のフォルダがあります。"},
        {"past the size the system allows", [] {}, true,
         "ファイルが書き込める大きさの上限を超えます。"},
        {"a file that cannot be read",
         [&] {
             std::filesystem::remove(source);
             std::filesystem::create_directory(source);
         },
         false, "元のファイルを読めませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        {
            filetest::FileSizeLimit limit(4, c.sizeLimit);
            EXPECT_FALSE(backup.RunOn("20060309"));
        }
        EXPECT_SJIS_EQ(c.reason, backup.failureReason);
        std::filesystem::remove_all(folder.Path() + "/bak");
        std::filesystem::remove_all(source);
        WriteBytes(source, "version 1");
    }
    EXPECT_TRUE(backup.RunOn("20060309"));
    EXPECT_EQ("", backup.failureReason);

    DatedBackup missing = backup;
    missing.subFolder = "bak2";
    missing.source = folder.Path() + "/new.ki5";  // nothing saved yet: nothing to keep
    EXPECT_TRUE(missing.RunOn("20060309"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/bak2/new_20060309.ki5"));
}

TEST_F(DatedBackupTest, NamesWithoutAnExtension)
{
    backup.source = folder.Path() + "/notes";
    WriteBytes(backup.source, "n");
    Place({"notes_20060101", "notes_20060102", "notes_20060102.txt"});
    EXPECT_TRUE(backup.RunOn("20060309"));
    EXPECT_EQ((std::vector<std::string>{"notes_20060102", "notes_20060102.txt", "notes_20060309"}),
              BackupNames());

    // A full stop in a folder name is not the file's extension.
    std::filesystem::create_directory(folder.Path() + "/v1.2");
    backup.source = folder.Path() + "/v1.2/notes";
    WriteBytes(backup.source, "n");
    EXPECT_TRUE(backup.RunOn("20060309"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/v1.2/bak/notes_20060309"));
}

// Run dates the backup, and tells the current month (whose backups it keeps more of) from the
// earlier ones, by the local clock: the last second of a year backs up under that day, the next
// second under the new year's first day, when December has become an earlier month.
TEST_F(DatedBackupTest, RunUsesTodaysDate)
{
    testsupport::FixedClock clock({2024, 12, 31}, {23, 59, 59});
    Place({"go_20241229.ki5", "go_20241230.ki5"});
    EXPECT_TRUE(backup.Run());
    EXPECT_EQ((std::vector<std::string>{"go_20241229.ki5", "go_20241230.ki5", "go_20241231.ki5"}),
              BackupNames());

    clock.Set({2025, 1, 1}, {0, 0, 0});
    EXPECT_TRUE(backup.Run());
    EXPECT_EQ((std::vector<std::string>{"go_20241231.ki5", "go_20250101.ki5"}), BackupNames());
}

// A file whose name is as long as the folder takes, or nearly, is backed up like any other:
// where "title_YYYYMMDD.ext" (with the end of the working copy that makes it) would pass the
// limit, the title gives up its end for a hash of it, so that the backup fits; the backups of
// each day are found again and pruned by the month, and those of another long name that begins
// alike are left alone, as are its leftovers. Names of letters and of kanji (three bytes on disk).
TEST_F(DatedBackupTest, BacksUpAFileWhateverTheLengthOfItsName)
{
    const size_t limit = static_cast<size_t>(pathconf(folder.Path().c_str(), _PC_NAME_MAX));
    const size_t end = ReplacingFile::kTemporaryEnd;
    const std::string mark = ReplacingFile::kTemporaryMark;
    for (const size_t bytes : {limit - end - 14, limit - end - 13, limit - end, limit - 9, limit}) {
        for (const char* unit : {"a", "棋"}) {
            SCOPED_TRACE(testing::Message()
                         << bytes << " bytes of " << testsupport::Readable(unit));
            std::filesystem::remove_all(bak);
            DatedBackup own = backup;
            own.source = folder.Path() + "/" + testsupport::NameOfBytes(bytes, unit, "1.ki5");
            DatedBackup other = backup;
            other.source = folder.Path() + "/" + testsupport::NameOfBytes(bytes, unit, "2.ki5");
            WriteBytes(other.source, "the other file");
            for (const char* day : {"20060227", "20060228"}) {
                ASSERT_TRUE(other.RunOn(day));
            }
            // A copy of one of the other file's backups killed half-way.
            WriteBytes(bak + other.BackupName("20060228") + mark + "Ab12Cd", "half a copy");
            for (int day = 1; day <= 9; ++day) {
                WriteBytes(own.source, "version " + std::to_string(day));
                ASSERT_TRUE(own.RunOn("2006030" + std::to_string(day))) << own.failureReason;
            }
            const StringArray kept = own.ListBackups();
            ASSERT_EQ(8, kept.GetCount());  // the latest seven of the month, and the ninth day's
            EXPECT_EQ(own.BackupName("20060302"), kept[1]);
            EXPECT_EQ(own.BackupName("20060309"), kept[8]);
            EXPECT_EQ("version 9", ReadBytes(bak + kept[8]));
            for (const std::string& name : kept) {
                EXPECT_LE(testsupport::BytesOnDisk(name) + end, limit);
            }
            // A killed copy of one of them is swept by the next run; the other file's stays.
            WriteBytes(bak + kept[3] + mark + "Zz99Zz", "half a copy");
            EXPECT_EQ(1, own.RemoveLeftovers());
            EXPECT_EQ(2, other.ListBackups().GetCount());
            EXPECT_EQ("the other file", ReadBytes(bak + other.BackupName("20060228")));
            EXPECT_TRUE(std::filesystem::exists(
                TextCodec::ToNativePath(bak + other.BackupName("20060228") + mark + "Ab12Cd")));
            // Only a name that needed it is shortened, and two such names never come out alike.
            const std::string title = own.source.substr(0, own.source.size() - 4);
            const bool whole = bytes - 4 + std::string("_20060301.ki5").size() + end <= limit;
            EXPECT_EQ(whole, own.BackupName("20060301") ==
                                 title.substr(title.rfind('/') + 1) + "_20060301.ki5");
            EXPECT_NE(own.BackupName("20060301"), other.BackupName("20060301"));
            std::filesystem::remove(TextCodec::ToNativePath(own.source));
            std::filesystem::remove(TextCodec::ToNativePath(other.source));
        }
    }
}

}  // namespace

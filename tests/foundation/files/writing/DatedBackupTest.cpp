#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/writing/DatedBackup.h"
#include "foundation/files/writing/ReplacingFile.h"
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

}  // namespace

/*
 * Checks that a file is replaced in one step: new content goes through Open and Write, and the old
 * file keeps its bytes until Commit succeeds. The tests look at the bytes under the final name and
 * count the folder's entries, which reveals any working file left behind.
 */
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/ReplacingFile.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

// Subtracts the begin and end iterators of the folder. A result of 1 means that just the target
// file is there.
int EntriesIn(const std::string& folder)
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

TEST(ReplacingFile, OldFileStaysUntilTheNewOneIsWhole)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/go.ki5";
    WriteBytes(path, "old");

    // This object is still alive when the entries are counted, so the failed Commit itself has to
    // clear up, not the destructor.
    ReplacingFile failed(path);
    ASSERT_TRUE(failed.Open());
    failed.Write("new", 3);
    failed.MarkFailed();  // as when the disk is full
    EXPECT_FALSE(failed.Commit());
    EXPECT_EQ("old", ReadBytes(path));
    EXPECT_EQ(1, EntriesIn(folder.Path()));

    {
        // Goes out of scope without a Commit, which must count as giving up: the old bytes stay
        // and nothing is left over.
        ReplacingFile dropped(path);
        ASSERT_TRUE(dropped.Open());
        dropped.Write("new", 3);
    }
    EXPECT_EQ("old", ReadBytes(path));
    EXPECT_EQ(1, EntriesIn(folder.Path()));

    ReplacingFile done(path);
    ASSERT_TRUE(done.Open());
    done.Write("new", 3);
    EXPECT_TRUE(done.Commit());
    EXPECT_EQ("new", ReadBytes(path));
    EXPECT_EQ(1, EntriesIn(folder.Path()));
}

TEST(ReplacingFile, KeepsThePermissionsOfTheOldFile)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/a.txt";
    WriteBytes(path, "old");
    // Sets mode 0640 explicitly, so that the expected value does not depend on the umask of the
    // test run.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ReplacingFile file(path);
    ASSERT_TRUE(file.Open());
    // Nothing was written, yet the Commit succeeds and leaves an empty file in place of the old
    // text.
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read,
              std::filesystem::status(path).permissions());
    EXPECT_EQ("", ReadBytes(path));
}

TEST(ReplacingFile, RefusesAFolderThatIsNotThere)
{
    testsupport::TempFolder folder;
    ReplacingFile file(folder.Path() + "/none/a.txt");
    EXPECT_FALSE(file.Open());
    // A Commit after a failed Open must report failure as well, so a caller that checks just the
    // last step still notices.
    EXPECT_FALSE(file.Commit());
}

}  // namespace

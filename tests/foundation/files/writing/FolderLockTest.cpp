#include <cerrno>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "foundation/files/writing/FolderLock.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "support/TestSupport.h"

namespace {

// The wait of the tests that meet a held lock: each of them fails whatever the wait, so the
// wait is only kept short.
class FolderLockTest : public testing::Test {
protected:
    void SetUp() override { FolderLock::SetWaitForTests(20); }
    void TearDown() override { FolderLock::SetWaitForTests(0); }

    testsupport::TempFolder folder;
    std::string path = folder.Path() + "/default_gq10m.kg5";
};

// A writer of the folder's files waits for the one that holds the lock, and has it once that
// one lets it go; a replacing write of a file there does not end the lock, which is the
// folder's, not the file's.
TEST_F(FolderLockTest, OneWriterOfAFolderAtATime)
{
    filetest::WriteBytes(path, "old");
    {
        const FolderLock first(path);
        ASSERT_TRUE(first.IsHeld());
        EXPECT_EQ(first.Error(), 0);
        ASSERT_TRUE(ReplacingFile::WriteWhole(path, "new", ReplacingFile::Sweep::Leftovers));
        const FolderLock second(folder.Path() + "/default_Rec.txt");
        EXPECT_FALSE(second.IsHeld());
        EXPECT_EQ(second.Error(), EWOULDBLOCK);
        EXPECT_SJIS_EQ(
            "ほかのプログラムが同じフォルダに書き込み中で、終わるのを待ちきれませんでした。",
            WriteFailure::Reason(path, second.Error()));
        // Another folder's lock is another lock.
        testsupport::TempFolder other;
        EXPECT_TRUE(FolderLock(other.Path() + "/x.kg5").IsHeld());
    }
    EXPECT_TRUE(FolderLock(path).IsHeld());
}

// The lock is the system's, between programs: another process that holds it keeps this one
// waiting until it ends.
TEST_F(FolderLockTest, AnotherProgramHoldsItUntilItLetsGo)
{
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(0, pipe(toChild));
    ASSERT_EQ(0, pipe(toParent));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FolderLock held(path);
        const char told = held.IsHeld() ? 'h' : 'n';
        char go = 0;
        const bool ok = write(toParent[1], &told, 1) == 1 && read(toChild[0], &go, 1) == 1;
        _exit(ok ? 0 : 1);
    }
    char told = 0;
    ASSERT_EQ(1, read(toParent[0], &told, 1));
    ASSERT_EQ('h', told);
    EXPECT_FALSE(FolderLock(path).IsHeld());
    const char go = 'g';
    ASSERT_EQ(1, write(toChild[1], &go, 1));
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(FolderLock(path).IsHeld());
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) {
        close(fd);
    }
}

TEST_F(FolderLockTest, AFolderThatIsNotThereHasNoLock)
{
    const FolderLock none(folder.Path() + "/game/default_gq10m.kg5");
    EXPECT_FALSE(none.IsHeld());
    EXPECT_EQ(none.Error(), ENOENT);
    EXPECT_SJIS_EQ("フォルダがありません。",
                   WriteFailure::Reason(folder.Path() + "/game/default_gq10m.kg5", none.Error()));
}

}  // namespace

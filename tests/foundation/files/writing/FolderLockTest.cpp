#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "foundation/files/writing/FolderLock.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "support/TestSupport.h"

namespace {

const char* const kBusy =
    "ほかのプログラムが同じフォルダに書き込み中で、終わるのを待ちきれませんでした。";

// The lock calls the program made through the test's lock call.
int lockCalls = 0;

int CountedFlock(int fd, int operation)
{
    ++lockCalls;
    return flock(fd, operation);
}

// The wait of the tests that meet a held lock: each of them fails whatever the wait, so the
// wait is only kept short.
class FolderLockTest : public testing::Test {
protected:
    void SetUp() override { FolderLock::SetWaitForTests(20); }
    void TearDown() override
    {
        FolderLock::SetWaitForTests(0);
        FolderLock::SetLockCallForTests(nullptr);
    }

    testsupport::TempFolder folder;
    std::string path = folder.Path() + "/default_gq10m.kg5";
    std::string lockFile = folder.Path() + "/" + FolderLock::kFileName;
};

// A writer of the folder's files waits for another that holds the lock, another copy of the
// program (its lock file) or a program that locks the folder itself, and has it once that one
// lets it go; a replacing write of a file there does not end the lock, which is the folder's,
// not the file's.
TEST_F(FolderLockTest, OneWriterOfAFolderAtATime)
{
    filetest::WriteBytes(path, "old");
    for (const bool folderItself : {false, true}) {
        SCOPED_TRACE(folderItself ? "the folder locked" : "the lock file locked");
        {
            const FolderLock first(path);
            ASSERT_TRUE(first.IsHeld());
            EXPECT_TRUE(first.IsLocked());
            EXPECT_EQ(first.Error(), 0);
            ASSERT_TRUE(ReplacingFile::WriteWhole(path, "new", ReplacingFile::Sweep::Leftovers));
            EXPECT_FALSE(filetest::FolderLockHeld(folder.Path(), false).Ok());
            EXPECT_FALSE(filetest::FolderLockHeld(folder.Path(), true).Ok());
        }
        filetest::FolderLockHeld other(folder.Path(), folderItself);
        ASSERT_TRUE(other.Ok());
        {
            const FolderLock second(folder.Path() + "/default_Rec.txt");
            EXPECT_FALSE(second.IsHeld());
            EXPECT_EQ(second.Error(), EWOULDBLOCK);
            EXPECT_SJIS_EQ(kBusy, second.Reason());
            // Another folder's lock is another lock.
            testsupport::TempFolder another;
            EXPECT_TRUE(FolderLock(another.Path() + "/x.kg5").IsHeld());
        }
        other.Release();
        EXPECT_TRUE(FolderLock(path).IsHeld());
    }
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
    EXPECT_SJIS_EQ("フォルダがありません。", none.Reason());
}

// The file systems a game folder may lie on, by how they answer a lock: a local one; a network
// one, which locks only a file opened for writing (so the folder itself, opened for reading, is
// refused a lock, as the program's earlier lock was on every network folder); and ones that
// offer no lock at all, written without one rather than losing the result. Where there is a
// lock, another writer's keeps the writer waiting.
TEST_F(FolderLockTest, EveryFileSystemLetsTheWriterWrite)
{
    struct Case {
        const char* what;
        FolderLock::LockCall call;
        bool locks;
    };
    const Case cases[] = {
        {"local", nullptr, true},
        {"network", filetest::NetworkFlock, true},
        {"without locks (ENOLCK)", filetest::NoLocks<ENOLCK>, false},
        {"without locks (EOPNOTSUPP)", filetest::NoLocks<EOPNOTSUPP>, false},
        {"without locks (ENOSYS)", filetest::NoLocks<ENOSYS>, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FolderLock::SetLockCallForTests(c.call);
        {
            const FolderLock lock(path);
            EXPECT_TRUE(lock.IsHeld());
            EXPECT_EQ(lock.IsLocked(), c.locks);
            EXPECT_EQ(lock.Error(), 0);
            EXPECT_SJIS_EQ("", lock.Reason());
            EXPECT_TRUE(ReplacingFile::WriteWhole(path, c.what, ReplacingFile::Sweep::Leftovers));
        }
        if (c.locks) {
            filetest::FolderLockHeld other(folder.Path());
            ASSERT_TRUE(other.Ok());
            const FolderLock waiting(path);
            EXPECT_FALSE(waiting.IsHeld());
            EXPECT_SJIS_EQ(kBusy, waiting.Reason());
        }
    }
}

// A lock of a folder taken while the program has one of it shares that one's outcome at once,
// asking the system for nothing: held with the outer one, or refused for the same reason
// without a wait of its own; after the outer one the folder is locked again as usual.
TEST_F(FolderLockTest, ALockInsideAnotherOfTheFolderSharesItsOutcome)
{
    FolderLock::SetLockCallForTests(CountedFlock);
    {
        lockCalls = 0;
        const FolderLock outer(path);
        ASSERT_TRUE(outer.IsHeld());
        const int calls = lockCalls;
        const FolderLock inner(folder.Path() + "/default_Rec.txt");
        EXPECT_TRUE(inner.IsHeld());
        EXPECT_TRUE(inner.IsLocked());
        EXPECT_EQ(lockCalls, calls);
    }
    filetest::FolderLockHeld other(folder.Path());
    ASSERT_TRUE(other.Ok());
    {
        const FolderLock outer(path);
        ASSERT_FALSE(outer.IsHeld());
        const int calls = lockCalls;
        const FolderLock inner(folder.Path() + "/default_Rec.txt");
        EXPECT_FALSE(inner.IsHeld());
        EXPECT_EQ(inner.Error(), EWOULDBLOCK);
        EXPECT_EQ(lockCalls, calls);
        other.Release();
        EXPECT_FALSE(FolderLock(path).IsHeld());  // still the outer's outcome
    }
    EXPECT_TRUE(FolderLock(path).IsHeld());
}

// A lock another writer held at the first try is had by a later try once that one let go: the
// waiting window of a game tries it between its pictures.
TEST_F(FolderLockTest, ALaterTryHasTheLockOnceTheOtherLetsGo)
{
    filetest::FolderLockHeld other(folder.Path());
    ASSERT_TRUE(other.Ok());
    FolderLock lock(path, 0);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_FALSE(lock.TryAgain());
    EXPECT_EQ(lock.Error(), EWOULDBLOCK);
    other.Release();
    EXPECT_TRUE(lock.TryAgain());
    EXPECT_TRUE(lock.IsHeld());
    EXPECT_FALSE(filetest::FolderLockHeld(folder.Path()).Ok());
}

// The lock file is made for every writer of the folder: writable by whoever may write the
// folder, in the folder's group; it is neither a leftover of a save that sweeping removes nor
// changed by a lock.
TEST_F(FolderLockTest, TheLockFileServesEveryWriterOfTheFolder)
{
    namespace fs = std::filesystem;
    using P = fs::perms;
    const long group = testsupport::OtherGroupFor(folder.Path());
    if (group >= 0) {
        ASSERT_EQ(0,
                  chown(folder.Path().c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(group)));
    }
    const struct {
        P folder;
        P lock;
    } cases[] = {
        {P::owner_all | P::group_read | P::group_exec,
         P::owner_read | P::owner_write | P::group_read | P::others_read},
        {P::owner_all | P::group_all,
         P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read},
        {P::all, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read |
                     P::others_write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.folder));
        fs::remove(lockFile);
        fs::permissions(folder.Path(), c.folder);
        {
            const FolderLock lock(path);
            ASSERT_TRUE(lock.IsHeld());
        }
        EXPECT_EQ(static_cast<int>(fs::status(lockFile).permissions()), static_cast<int>(c.lock));
        EXPECT_EQ(testsupport::GroupOf(lockFile), testsupport::GroupOf(folder.Path()));
        EXPECT_EQ(filetest::ReadBytes(lockFile), "");
        EXPECT_EQ(ReplacingFile::RemoveLeftovers(folder.Path() + "/" + FolderLock::kFileName), 0);
        EXPECT_EQ(ReplacingFile::RemoveLeftovers(path), 0);
        EXPECT_TRUE(fs::exists(lockFile));
    }
}

// A user who is not the administrator meets the folder's own refusals: a folder that may be
// written but not read (mode 0333) takes the lock, which needs no reading of the folder; one
// that may not be written is told so; a lock file another user made that this one may not open
// for writing still locks on a local file system and is told as such on a network one. The
// administrator making the lock file in a user's folder gives it to that user.
TEST_F(FolderLockTest, AUserMeetsTheFoldersOwnRefusals)
{
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test becomes the user nobody, which only the administrator may";
    }
    fs::permissions(folder.Path(), fs::perms::all);
    const std::string game = folder.Path() + "/game";
    const std::string ranking = game + "/default_gq10m.kg5";
    const std::string gameLock = game + "/" + FolderLock::kFileName;
    const auto lockAsNobody = [&](FolderLock::LockCall call) {
        return filetest::AsNobody([&] {
            FolderLock::SetLockCallForTests(call);
            const FolderLock lock(ranking);
            return std::string(lock.IsHeld() ? "held" : "refused: " + lock.Reason());
        });
    };
    struct Case {
        const char* what;
        fs::perms mode;
        bool rootsLockFile;
        FolderLock::LockCall call;
        std::string told;
    };
    const Case cases[] = {
        {"written, not read", fs::perms(0333), false, nullptr, "held"},
        {"written, not read, on a network", fs::perms(0333), false, filetest::NetworkFlock, "held"},
        {"read, not written", fs::perms(0555), false, nullptr,
         std::string("refused: ") + "フォルダへの書き込みが許可されていません。"},
        {"another's lock file", fs::perms(0777), true, nullptr, "held"},
        {"another's lock file on a network", fs::perms(0777), true, filetest::NetworkFlock,
         std::string("refused: ") + "フォルダのロックファイル（.kiyo-lock）がほかのユーザーの"
                                    "もので、開いて書き込む許可がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(game);
        fs::create_directory(game);
        ASSERT_EQ(0, chown(game.c_str(), filetest::kNobody, filetest::kNobody));
        if (c.rootsLockFile) {
            filetest::WriteBytes(gameLock, "");
            fs::permissions(gameLock, fs::perms(0644));
        }
        fs::permissions(game, c.mode);
        const std::optional<std::string> told = lockAsNobody(c.call);
        ASSERT_TRUE(told.has_value()) << "the test could not become user nobody";
        EXPECT_SJIS_EQ(c.told, *told);
    }
    // The administrator's lock file in nobody's folder is nobody's.
    fs::remove_all(game);
    fs::create_directory(game);
    ASSERT_EQ(0, chown(game.c_str(), filetest::kNobody, filetest::kNobody));
    EXPECT_TRUE(FolderLock(ranking).IsHeld());
    struct stat info {};
    ASSERT_EQ(0, stat(gameLock.c_str(), &info));
    EXPECT_EQ(info.st_uid, filetest::kNobody);
    EXPECT_EQ(info.st_gid, filetest::kNobody);
    EXPECT_EQ(lockAsNobody(nullptr), std::optional<std::string>("held"));
}

}  // namespace

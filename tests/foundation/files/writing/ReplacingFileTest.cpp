#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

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

    ReplacingFile failed(path);
    ASSERT_TRUE(failed.Open());
    failed.Write("new", 3);
    failed.MarkFailed();  // as when the disk is full
    EXPECT_FALSE(failed.Commit());
    EXPECT_EQ("old", ReadBytes(path));
    EXPECT_EQ(1, EntriesIn(folder.Path()));

    {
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
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ReplacingFile file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read,
              std::filesystem::status(path).permissions());
    EXPECT_EQ("", ReadBytes(path));
}

// The two ends of a replacing write: Commit of the file written through Open, and PutInPlace of
// a copy its writer made. Each writes "new" over the file at `path`.
struct ReplacingWrite {
    const char* what;
    bool (*write)(const std::string& path);
};
const ReplacingWrite kReplacingWrites[] = {
    {"Commit",
     [](const std::string& path) {
         return ReplacingFile::WriteWhole(path, "new", ReplacingFile::Sweep::Leftovers);
     }},
    {"PutInPlace",
     [](const std::string& path) {
         WriteBytes(path + ".copy", "new");
         return ReplacingFile::PutInPlace(path + ".copy", path);
     }},
    {"Commit of a copy changed in place",
     [](const std::string& path) {
         ReplacingFile file(path);
         if (!file.OpenAsCopy() || ReadBytes(file.TemporaryPath()) != ReadBytes(path)) {
             return false;
         }
         WriteBytes(file.TemporaryPath(), "new");
         return file.Commit();
     }},
};

// A file shared through a group (the folder not set-group-id) keeps its group as well as its
// mode, so that the group's next member may still write it.
TEST(ReplacingFile, KeepsTheGroupOfASharedFile)
{
    using std::filesystem::perms;
    for (const ReplacingWrite& write : kReplacingWrites) {
        SCOPED_TRACE(write.what);
        testsupport::TempFolder folder;
        const std::string path = folder.Path() + "/shared.ki5";
        WriteBytes(path, "old");
        const long group = testsupport::OtherGroupFor(path);
        if (group < 0) {
            GTEST_SKIP() << "this user belongs to no second group to share a file through";
        }
        ASSERT_EQ(0, chown(path.c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(group)));
        const perms shared = perms::owner_read | perms::owner_write | perms::group_read |
                             perms::group_write | perms::others_read;
        std::filesystem::permissions(path, shared);
        ASSERT_TRUE(write.write(path));
        EXPECT_EQ("new", ReadBytes(path));
        EXPECT_EQ(group, testsupport::GroupOf(path));
        EXPECT_EQ(shared, std::filesystem::status(path).permissions());
        EXPECT_EQ(1, EntriesIn(folder.Path()));
    }
}

// The administrator saving a user's file leaves it the user's, in its group, with its mode:
// the user may still write it.
TEST(ReplacingFile, TheAdministratorLeavesAUsersFileTheUsers)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the administrator may give a file to another user";
    }
    using std::filesystem::perms;
    const uid_t nobody = 65534;
    for (const ReplacingWrite& write : kReplacingWrites) {
        SCOPED_TRACE(write.what);
        testsupport::TempFolder folder;
        const std::string path = folder.Path() + "/users.ki5";
        WriteBytes(path, "old");
        ASSERT_EQ(0, chown(path.c_str(), nobody, 100));
        const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
        std::filesystem::permissions(path, mode);
        ASSERT_TRUE(write.write(path));
        EXPECT_EQ("new", ReadBytes(path));
        struct stat info {};
        ASSERT_EQ(0, stat(path.c_str(), &info));
        EXPECT_EQ(nobody, info.st_uid);
        EXPECT_EQ(100u, info.st_gid);
        EXPECT_EQ(mode, std::filesystem::status(path).permissions());
        EXPECT_EQ(1, EntriesIn(folder.Path()));
    }
}

// A writer that may not give the file its group (a member of the file's group no more) still
// writes it, in its own group, with the file's mode.
TEST(ReplacingFile, WritesInItsOwnGroupWhereTheOldGroupIsRefused)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the administrator can write as a user outside the file's group";
    }
    const uid_t nobody = 65534;
    for (const ReplacingWrite& write : kReplacingWrites) {
        SCOPED_TRACE(write.what);
        testsupport::TempFolder folder;
        const std::string path = folder.Path() + "/shared.ki5";
        WriteBytes(path, "old");
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
        ASSERT_EQ(0, chown(path.c_str(), nobody, 100));
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read | std::filesystem::perms::group_write);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool becameNobody =
                setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
            _exit(!becameNobody ? 2 : write.write(path) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(2, WEXITSTATUS(status)) << "the test could not become user nobody";
        EXPECT_EQ(0, WEXITSTATUS(status));
        EXPECT_EQ("new", ReadBytes(path));
        EXPECT_EQ(static_cast<long>(nobody), testsupport::GroupOf(path));
        EXPECT_EQ(0660, static_cast<int>(std::filesystem::status(path).permissions()));
    }
}

TEST(ReplacingFile, RefusesAFolderThatIsNotThere)
{
    testsupport::TempFolder folder;
    ReplacingFile file(folder.Path() + "/none/a.txt");
    EXPECT_FALSE(file.Open());
    EXPECT_FALSE(file.Commit());
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplacingFile, RefusesAFileTheUserMadeReadOnly)
{
    using std::filesystem::perms;
    struct Case {
        const char* what;
        perms mode;
        bool replaced;
    };
    const Case cases[] = {
        {"444", perms::owner_read | perms::group_read | perms::others_read, false},
        {"400", perms::owner_read, false},
        {"644", perms::owner_read | perms::owner_write | perms::group_read, true},
        {"200", perms::owner_write, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const std::string path = folder.Path() + "/go.ki5";
        WriteBytes(path, "old");
        std::filesystem::permissions(path, c.mode);
        EXPECT_EQ(!c.replaced, ReplacingFile::IsReadOnly(path));
        ReplacingFile file(path);
        EXPECT_EQ(c.replaced, file.Open());
        file.Write("new", 3);
        EXPECT_EQ(c.replaced, file.Commit());
        std::filesystem::permissions(path, perms::owner_all);
        EXPECT_EQ(c.replaced ? "new" : "old", ReadBytes(path));
        EXPECT_EQ(1, EntriesIn(folder.Path()));
    }
    EXPECT_FALSE(ReplacingFile::IsReadOnly("/no/such/file"));
}

// A save killed between writing and renaming leaves its temporary file; the next sweep of that
// file removes it, and nothing else: not another file's, not one of a save still running, not
// a name that only looks alike.
TEST(ReplacingFile, SweepRemovesTheLeftoversOfKilledSavesOfThatFileOnly)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/go.ki5";
    WriteBytes(path, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile killed(path);
        if (killed.Open()) {
            killed.Write("half of a save", 14);
            std::fflush(killed.Stream());
        }
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> names = NamesIn(folder.Path());
    ASSERT_EQ(2u, names.size());
    const std::string leftover = names[1];
    EXPECT_EQ(0u, leftover.rfind(std::string("go.ki5") + ReplacingFile::kTemporaryMark, 0));

    const std::string mark = ReplacingFile::kTemporaryMark;
    const std::vector<std::string> kept = {
        "go.ki5",
        "go.ki5" + mark + "Ab12",      // not the six characters of a temporary name
        "go.ki5" + mark + "Ab12Cd.x",  // more after them
        "go.ki5.bak",
        "ago.ki5" + mark + "Ab12Cd",    // another file whose name ends alike
        "other.ki5" + mark + "Ab12Cd",  // another collection's leftover
    };
    for (const std::string& name : kept) {
        if (name != "go.ki5") {
            WriteBytes(folder.Path() + "/" + name, "x");
        }
    }
    // (It does not sweep itself, so that the sweep below meets both.)
    ReplacingFile running(path, ReplacingFile::Sweep::None);
    ASSERT_TRUE(running.Open());
    running.Write("new", 3);

    EXPECT_EQ(1, ReplacingFile::RemoveLeftovers(path));
    names = NamesIn(folder.Path());
    EXPECT_EQ(kept.size() + 1, names.size());  // the running save's own file stays
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), leftover));
    EXPECT_TRUE(running.Commit());
    EXPECT_EQ("new", ReadBytes(path));
    EXPECT_EQ(0, ReplacingFile::RemoveLeftovers(path));
}

// Every file the program keeps is written through a ReplacingFile, so each save of a file
// clears what killed saves of that file left; an export of many files opts out.
TEST(ReplacingFile, OpenSweepsTheLeftoversOfThatFileUnlessAskedNotTo)
{
    const std::string mark = ReplacingFile::kTemporaryMark;
    for (const ReplacingFile::Sweep sweep :
         {ReplacingFile::Sweep::Leftovers, ReplacingFile::Sweep::None}) {
        const bool swept = sweep == ReplacingFile::Sweep::Leftovers;
        SCOPED_TRACE(swept ? "sweeping" : "not sweeping");
        testsupport::TempFolder folder;
        const std::string path = folder.Path() + "/設定.ini";
        WriteBytes(path, "old");
        WriteBytes(path + mark + "Ab12Cd", "half a save");
        WriteBytes(folder.Path() + "/kigou.txt" + mark + "Ab12Cd", "another file's");
        ReplacingFile file(path, sweep);
        ASSERT_TRUE(file.Open());
        file.Write("new", 3);
        EXPECT_EQ(swept ? 3 : 4, EntriesIn(folder.Path()));  // with its own temporary file
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ("new", ReadBytes(path));
        EXPECT_EQ(!swept, std::filesystem::exists(TextCodec::ToNativePath(path + mark + "Ab12Cd")));
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/kigou.txt" + mark + "Ab12Cd"));
    }
}

// The names of files around the limit on a name's length (255 bytes on the test's disk, counted
// in UTF-8): half-width letters, kanji (three bytes each on disk) and kanji with a letter or
// two, each name of a length from far below the limit to past it.
struct LongName {
    std::string what;
    std::string name;  // Shift-JIS
    size_t bytes = 0;  // on disk
};

std::vector<LongName> NamesAroundTheLimit(size_t limit)
{
    std::vector<LongName> names;
    for (const size_t bytes :
         {size_t{6}, limit - 20, limit - 17, limit - 16, limit - 15, limit - 1, limit, limit + 1}) {
        for (const auto& [what, unit] : {std::pair<const char*, const char*>{"letters", "a"},
                                         {"kanji", "棋"},
                                         {"kanji and letters", "棋譜b"}}) {
            const std::string name = testsupport::NameOfBytes(bytes, unit, ".ki5");
            names.push_back({std::string(what) + ", " + std::to_string(bytes) + " bytes", name,
                             testsupport::BytesOnDisk(name)});
        }
    }
    return names;
}

size_t NameLimitOf(const std::string& folder)
{
    return static_cast<size_t>(pathconf(folder.c_str(), _PC_NAME_MAX));
}

// A file whose name the folder takes is replaced whatever its length: up to the limit the
// working copy's name fits (shortened where the file's name with the mark would not) and lies
// beside the file while the save runs, and nothing is left behind; a name past the limit is
// refused as too long, and nothing is made.
TEST(ReplacingFile, ReplacesAFileWhateverTheLengthOfItsName)
{
    testsupport::TempFolder folder;
    const size_t limit = NameLimitOf(folder.Path());
    ASSERT_GT(limit, 40u);
    for (const LongName& c : NamesAroundTheLimit(limit)) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Path() + "/" + c.name;
        const bool fits = c.bytes <= limit;
        if (fits) {
            WriteBytes(path, "old");
            ASSERT_EQ("old", ReadBytes(path));
        }
        ReplacingFile file(path);
        ASSERT_EQ(fits, file.Open());
        if (!fits) {
            EXPECT_EQ(ENAMETOOLONG, file.Error());
            EXPECT_EQ(0, EntriesIn(folder.Path()));
            continue;
        }
        const std::string temporary = TextCodec::ToNativePath(file.TemporaryPath());
        EXPECT_TRUE(std::filesystem::exists(temporary));
        const std::string temporaryName = std::filesystem::path(temporary).filename().string();
        EXPECT_LE(temporaryName.size(), limit);
        EXPECT_NE(std::string::npos, temporaryName.find(ReplacingFile::kTemporaryMark));
        // The working copy keeps the whole name wherever the name and the mark fit.
        EXPECT_EQ(c.bytes + ReplacingFile::kTemporaryEnd <= limit,
                  temporaryName.rfind(TextCodec::ToNativePath(c.name), 0) == 0);
        file.Write("new", 3);
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ("new", ReadBytes(path));
        EXPECT_EQ(1, EntriesIn(folder.Path()));
        EXPECT_TRUE(ReplacingFile::WriteWhole(path, "whole", ReplacingFile::Sweep::Leftovers));
        EXPECT_EQ("whole", ReadBytes(path));
        EXPECT_EQ(1, EntriesIn(folder.Path()));
        std::filesystem::remove(TextCodec::ToNativePath(path));
    }
}

// What a killed save of a long name leaves is swept by the next save of that file, and only
// that: not the leftover of another long name that begins alike, nor of the same name's start
// standing alone, nor the working copy of a save still running.
TEST(ReplacingFile, SweepFindsTheLeftoversOfALongNameAndNoOthers)
{
    testsupport::TempFolder folder;
    const size_t limit = NameLimitOf(folder.Path());
    for (const char* unit : {"a", "棋"}) {
        SCOPED_TRACE(unit);
        const std::string name = testsupport::NameOfBytes(limit - 4, unit, "1.ki5");
        const std::string sibling = testsupport::NameOfBytes(limit - 4, unit, "2.ki5");
        const auto killedSave = [&](const std::string& file) {
            const pid_t child = fork();
            if (child == 0) {
                ReplacingFile killed(folder.Path() + "/" + file);
                if (killed.Open()) {
                    killed.Write("half of a save", 14);
                    std::fflush(killed.Stream());
                }
                raise(SIGKILL);
            }
            int status = 0;
            waitpid(child, &status, 0);
        };
        WriteBytes(folder.Path() + "/" + name, "old");
        WriteBytes(folder.Path() + "/" + sibling, "old");
        killedSave(name);
        killedSave(sibling);
        ASSERT_EQ(4, EntriesIn(folder.Path()));
        ReplacingFile running(folder.Path() + "/" + name, ReplacingFile::Sweep::None);
        ASSERT_TRUE(running.Open());

        EXPECT_EQ(1, ReplacingFile::RemoveLeftovers(folder.Path() + "/" + name));
        EXPECT_EQ(4, EntriesIn(folder.Path()));  // the sibling's leftover and the running save stay
        EXPECT_EQ(0, ReplacingFile::RemoveLeftovers(folder.Path() + "/" + name.substr(0, 100)));
        running.Write("new", 3);
        EXPECT_TRUE(running.Commit());
        EXPECT_EQ(1, ReplacingFile::RemoveLeftovers(folder.Path() + "/" + sibling));
        EXPECT_EQ(2, EntriesIn(folder.Path()));
        EXPECT_EQ("new", ReadBytes(folder.Path() + "/" + name));
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
    }
}

}  // namespace

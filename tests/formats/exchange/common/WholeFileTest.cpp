/*
 * Checks that a single reader object returns the exact bytes of whichever path it is given,
 * whatever it read before. The first test covers sizes around the first read and the limit, and
 * things that are not ordinary files. The second moves between folders that hold files of the same
 * name, then removes and recreates one of them, so state kept from an earlier read would give a
 * wrong answer.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileBytes.h"
#include "formats/exchange/common/WholeFile.h"
#include "support/TestSupport.h"

namespace {

TEST(WholeFile, ReadsFilesOfAnySizeUpToTheLimitAndNothingElse)
{
    testsupport::TempFolder folder;
    WholeFile file;
    struct Case {
        const char* what;
        size_t size;
        long limit;
        bool read;
    };
    const Case cases[] = {
        {"empty", 0, 100, true},
        {"one byte", 1, 100, true},
        {"exactly the first read", 64 * 1024, 1L << 20, true},
        {"more than the first read", 200000, 1L << 20, true},
        {"at the limit", 100, 100, true},
        {"over the limit", 101, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes(c.size, 'x');
        // Bytes such as 0 and 194 break up the run of x, so lost, moved or altered data cannot
        // pass as a correct read.
        for (size_t i = 0; i < bytes.size(); i += 97) {
            bytes[i] = static_cast<char>(i % 251);
        }
        const std::string path = folder.Path() + "/f.sgf";
        filebytes::Write(path, bytes);
        EXPECT_EQ(c.read, file.Read(path, c.limit));
        // The same object serves all cases, so an over-limit file must also clear what the case
        // before it had loaded.
        EXPECT_EQ(c.read ? bytes : std::string(), std::string(file.Bytes()));
    }
    EXPECT_FALSE(file.Read(folder.Path() + "/missing.sgf"));
    EXPECT_FALSE(file.Read(folder.Path()));  // a folder
    const std::string pipe = folder.Path() + "/pipe.sgf";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0644));
    EXPECT_TRUE(file.Read(pipe));  // opened without waiting for a writer: nothing in it
    EXPECT_TRUE(file.Bytes().empty());
}

// One reader serves the files of many folders, in any order, and finds a file by its path
// even when its folder was replaced since the reader last read from it.
TEST(WholeFile, ReadsEachFileByItsPathWhateverFolderItIsIn)
{
    testsupport::TempFolder root;
    const std::string first = root.Path() + "/one";
    const std::string second = root.Path() + "/two";
    ASSERT_EQ(0, mkdir(first.c_str(), 0755));
    ASSERT_EQ(0, mkdir(second.c_str(), 0755));
    filebytes::Write(first + "/a.sgf", "first a");
    filebytes::Write(second + "/a.sgf", "second a");
    filebytes::Write(root.Path() + "/a.sgf", "root a");
    WholeFile file;
    // The contents tell the three files named a.sgf apart. The order returns to folders one and
    // two after reading elsewhere, and ends in two, the folder that is replaced below.
    const std::pair<std::string, std::string> reads[] = {
        {first + "/a.sgf", "first a"},   {second + "/a.sgf", "second a"},
        {first + "/a.sgf", "first a"},   {root.Path() + "/a.sgf", "root a"},
        {second + "/a.sgf", "second a"},
    };
    for (const auto& [path, bytes] : reads) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(file.Read(path));
        EXPECT_EQ(bytes, std::string(file.Bytes()));
    }
    // The folder goes and comes back with other files.
    ASSERT_EQ(0, unlink((second + "/a.sgf").c_str()));
    // rmdir removes only an empty folder, which is why the file is unlinked first.
    ASSERT_EQ(0, rmdir(second.c_str()));
    // The last successful read was from this very folder, so success here would mean the reader
    // still relied on the folder it had seen.
    EXPECT_FALSE(file.Read(second + "/a.sgf"));
    ASSERT_EQ(0, mkdir(second.c_str(), 0755));
    filebytes::Write(second + "/a.sgf", "new second a");
    ASSERT_TRUE(file.Read(second + "/a.sgf"));
    // The new text differs from "second a", so neither old bytes nor the removed folder can
    // satisfy the check.
    EXPECT_EQ("new second a", std::string(file.Bytes()));
}

}  // namespace

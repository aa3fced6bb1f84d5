/*
 * Checks that one reader object, used again and again, returns a file's exact bytes up to a size
 * limit and refuses larger files, missing files and folders.
 */
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileBytes.h"
#include "formats/exchange/WholeFile.h"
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
        // Puts varied bytes 97 apart, such as 0 at index 0 and 194 at index 194, so a read that
        // stopped at a NUL or changed high bytes would show.
        for (size_t i = 0; i < bytes.size(); i += 97) {
            bytes[i] = static_cast<char>(i % 251);
        }
        const std::string path = folder.Path() + "/f.sgf";
        filebytes::Write(path, bytes);
        EXPECT_EQ(c.read, file.Read(path, c.limit));
        // A refused read must leave Bytes empty: the 101-byte case follows a successful read of
        // 100 bytes, which may not remain visible.
        EXPECT_EQ(c.read ? bytes : std::string(), std::string(file.Bytes()));
    }
    EXPECT_FALSE(file.Read(folder.Path() + "/missing.sgf"));
    EXPECT_FALSE(file.Read(folder.Path()));  // a folder
    const std::string pipe = folder.Path() + "/pipe.sgf";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0644));
    EXPECT_TRUE(file.Read(pipe));  // opened without waiting for a writer: nothing in it
    EXPECT_TRUE(file.Bytes().empty());
}

}  // namespace

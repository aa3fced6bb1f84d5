#include <cerrno>
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/kinds/TextFile.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class TextFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }
    testsupport::TempFolder folder;
};

TEST_F(TextFileTest, WritesLinesWithCrLf)
{
    TextFile file(PathOf("a.txt"));
    ASSERT_TRUE(file.Create());
    file.WriteLine("abc");
    file.WriteLine("棋譜");
    file.WriteLine("x\ny\r\nz");  // an LF inside becomes CR LF, a CR LF stays one
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("abc\r\n棋譜\r\nx\r\ny\r\nz\r\n", ReadBytes(PathOf("a.txt")));
}

TEST_F(TextFileTest, ReadsLinesEndingInCrLfOrLf)
{
    WriteBytes(PathOf("in.txt"), "one\r\ntwo\nthree\r\n\r\nlast");
    TextFile file(PathOf("in.txt"));
    ASSERT_TRUE(file.Open(TextFile::modeRead | TextFile::modeText));
    const char* expected[] = {"one", "two", "three", "", "last", "", ""};
    for (const char* line : expected) {
        EXPECT_EQ(line, file.ReadLine());
    }
}

TEST_F(TextFileTest, PositionedAccessUsesOffsetsOnDisk)
{
    WriteBytes(PathOf("p.txt"), "0123456789\r\nabc\r\n");
    TextFile file(PathOf("p.txt"));
    ASSERT_TRUE(file.Open(TextFile::modeReadWrite | TextFile::modeText));
    EXPECT_EQ(17, file.GetLength());
    EXPECT_EQ("345", file.ReadAt(3, 3));
    EXPECT_EQ("bc\r\n", file.ReadAt(13, 10));  // a short file gives the shorter text
    file.Seek(12);
    EXPECT_EQ("abc", file.ReadLine());
    file.WriteAt(1, "XY\n");
    file.WriteAt(17, "end");
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("0XY\r\n56789\r\nabc\r\nend", ReadBytes(PathOf("p.txt")));
}

// A positioned write is handed to the system at once: one the system refuses is reported by
// the call that made it, not by a later move or by Close, and nothing is written after it
// (the stream's position is no longer known). Binary mode writes every byte as it is given.
TEST_F(TextFileTest, PositionedWritesReportARefusalAtOnce)
{
    const std::string path = PathOf("p.txt");
    WriteBytes(path, "0123456789");
    TextFile file(path);
    ASSERT_TRUE(file.Open(TextFile::modeReadWrite | TextFile::modeBinary));
    {
        filetest::FileSizeLimit limit(12);
        EXPECT_TRUE(file.WriteAt(8, "a\nb\r"));  // ends at the limit: written
        EXPECT_FALSE(file.HasFailed());
        EXPECT_FALSE(file.WriteAt(12, "past the limit"));
        EXPECT_TRUE(file.HasFailed());
        EXPECT_EQ(EFBIG, file.Error());
        EXPECT_FALSE(file.WriteAt(0, "X"));  // inside the file, but after a failure
    }
    EXPECT_FALSE(file.WriteAt(1, "Y"));
    EXPECT_EQ(12, file.GetLength());
    EXPECT_FALSE(file.Close());
    EXPECT_EQ("01234567a\nb\r", ReadBytes(path));
    ASSERT_TRUE(file.Open(TextFile::modeReadWrite | TextFile::modeBinary));
    EXPECT_FALSE(file.HasFailed());  // a new open starts afresh
    EXPECT_TRUE(file.WriteAt(0, "Z"));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("Z1234567a\nb\r", ReadBytes(path));
}

TEST_F(TextFileTest, FailedOpensLeaveTheFileClosed)
{
    TextFile never;
    EXPECT_TRUE(never.Close());  // closing a file that was never opened does nothing
    TextFile missing(PathOf("none/a.txt"));
    EXPECT_FALSE(missing.Open(TextFile::modeRead));
    EXPECT_FALSE(missing.Create());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ("", missing.ReadLine());
    TextFile aFolder(folder.Path());
    EXPECT_FALSE(aFolder.Open(TextFile::modeRead | TextFile::modeText));
}

TEST_F(TextFileTest, CreateReplacesTheOldFileOnlyWhenClosed)
{
    const std::string path = PathOf("keep.txt");
    WriteBytes(path, "old\r\n");
    {
        TextFile unfinished(path);
        ASSERT_TRUE(unfinished.Create());
        unfinished.WriteLine("half");
        EXPECT_EQ("old\r\n", ReadBytes(path));
    }  // destroyed without Close: the old version stays
    EXPECT_EQ("old\r\n", ReadBytes(path));

    TextFile file(path);
    ASSERT_TRUE(file.Create());
    file.WriteLine("new");
    EXPECT_TRUE(file.Close());
    EXPECT_EQ("new\r\n", ReadBytes(path));
}

TEST_F(TextFileTest, CloseReportsANewVersionThatCannotTakeThePlace)
{
    // A folder stands where the file should go: the rename fails, and nothing is left behind.
    const std::string path = PathOf("sub");
    std::filesystem::create_directory(path);
    TextFile file(path);
    ASSERT_TRUE(file.Create());
    file.WriteLine("text");
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder.Path()),
                               std::filesystem::directory_iterator()));
}

}  // namespace

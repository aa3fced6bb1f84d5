/*
 * Writes and reads small files in a temporary folder and compares their exact bytes. Written bytes
 * replace the old file once Close succeeds; a BinaryFile destroyed before that leaves the old
 * content in place.
 */
#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/kinds/BinaryFile.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class BinaryFileTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // Built from folder, which must therefore stay declared above it.
    std::string path = folder.Path() + "/game.sgf";
};

TEST_F(BinaryFileTest, WritesTextsAsRawBytes)
{
    BinaryFile file(path);
    ASSERT_TRUE(file.OpenWrite());
    file.WriteText("(;GM[1]\n");
    file.WriteText("");
    file.WriteTexts("PB[本因坊]", "\r\n", ")");
    EXPECT_TRUE(file.Close());
    EXPECT_SJIS_EQ("(;GM[1]\nPB[本因坊]\r\n)", ReadBytes(path));
    EXPECT_EQ(path, file.GetPath());
}

TEST_F(BinaryFileTest, ReadsTheWholeFileWithOrWithoutAZero)
{
    // The explicit length keeps the bytes after the embedded NUL.
    WriteBytes(path, std::string("a\0b\r\n", 5));
    BinaryFile file(path);
    ASSERT_TRUE(file.OpenRead());
    MemoryBlock block;
    ASSERT_TRUE(file.ReadAll(block, true));
    // The added zero is not counted: five bytes read, six in the block.
    EXPECT_EQ(5, file.GetReadLength());
    const char* data = reinterpret_cast<const char*>(block.GetData());
    EXPECT_EQ(std::string("a\0b\r\n\0", 6), std::string(data, 6));
    file.Close();

    WriteBytes(path, "");
    ASSERT_TRUE(file.OpenRead());
    ASSERT_TRUE(file.ReadAll(block, true));
    // The block still held "a" from the first read, so a stale buffer would fail here.
    EXPECT_EQ(0, block.GetData()[0]);
}

TEST_F(BinaryFileTest, AnUnfinishedWriteKeepsTheOldFile)
{
    WriteBytes(path, "old");
    {
        BinaryFile file(path);
        ASSERT_TRUE(file.OpenWrite());
        file.WriteText("new");
    }
    EXPECT_EQ("old", ReadBytes(path));

    BinaryFile aFolder(folder.Path());
    EXPECT_FALSE(aFolder.OpenRead());

    BinaryFile missing(folder.Path() + "/no/game.sgf");
    EXPECT_FALSE(missing.OpenWrite());
    EXPECT_FALSE(missing.OpenRead());
    MemoryBlock block;
    // Neither open succeeded, so ReadAll must report failure.
    EXPECT_FALSE(missing.ReadAll(block, false));
}

}  // namespace

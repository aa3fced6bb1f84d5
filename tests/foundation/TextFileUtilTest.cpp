/*
 * Checks small helpers that read, write and append lines of a text file by its path. Reading
 * accepts CR LF and a bare LF, while writing ends lines with CR LF. A file that cannot be read
 * yields an empty result instead of an error; the writing helpers return false on failure.
 */
#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/StringArray.h"
#include "foundation/TextFileUtil.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class TextFileUtilTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::string path = folder.Path() + "/lines.txt";
    // Nothing creates this file in advance; both paths use the folder and must therefore be
    // declared after it.
    std::string missing = folder.Path() + "/missing.txt";
};

TEST_F(TextFileUtilTest, ReadsTheNthLine)
{
    // One line ends in CR LF, one in LF and the last has no line end, and all three must come back
    // without any trace of it.
    WriteBytes(path, "one\r\ntwo\nthree");
    struct Case {
        std::string file;
        int n;
        const char* expected;
    };
    const Case cases[] = {{path, 1, "one"}, {path, 2, "two"}, {path, 3, "three"},
                          {path, 0, ""},    {path, 4, ""},    {missing, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(c.expected, TextFileUtil::ReadLine(c.file, c.n));
    }
}

TEST_F(TextFileUtilTest, ReadLinesClearsEvenWhenTheFileIsMissing)
{
    StringArray lines;
    lines.Add("stale");
    TextFileUtil::ReadLines(missing, lines);
    EXPECT_EQ(0, lines.GetCount());

    // The blank line in the middle counts, but the final LF does not open a fourth line.
    WriteBytes(path, "a\r\n\r\nb\n");
    TextFileUtil::ReadLines(path, lines);
    ASSERT_EQ(3, lines.GetCount());
    EXPECT_EQ("", lines[2]);
    EXPECT_EQ("b", lines[3]);
}

TEST_F(TextFileUtilTest, WritesLinesWithCrLfAndReportsFailure)
{
    StringArray lines;
    // An empty list is a valid request: it succeeds and leaves a file of zero bytes.
    EXPECT_TRUE(TextFileUtil::WriteLines(path, lines));
    EXPECT_EQ("", ReadBytes(path));

    lines.Add("設定");
    // An empty string is still a line and appears as a second CR LF.
    lines.Add("");
    EXPECT_TRUE(TextFileUtil::WriteLines(path, lines));
    EXPECT_SJIS_EQ("設定\r\n\r\n", ReadBytes(path));

    EXPECT_FALSE(TextFileUtil::WriteLines(folder.Path() + "/no/such.txt", lines));
}

TEST_F(TextFileUtilTest, AppendLineCreatesOrExtends)
{
    EXPECT_TRUE(TextFileUtil::AppendLine(missing, "x"));
    EXPECT_EQ("x\r\n", ReadBytes(missing));
    // The second call must add to the end and keep the first line.
    EXPECT_TRUE(TextFileUtil::AppendLine(missing, "y"));
    EXPECT_EQ("x\r\ny\r\n", ReadBytes(missing));
    EXPECT_FALSE(TextFileUtil::AppendLine(folder.Path() + "/no/such.txt", "x"));
}

TEST_F(TextFileUtilTest, HasLineNeedsAFirstLine)
{
    EXPECT_FALSE(TextFileUtil::HasLine(missing));
    WriteBytes(path, "");
    EXPECT_FALSE(TextFileUtil::HasLine(path));
    // A lone line end counts as one empty line, whereas a file of zero bytes has none.
    WriteBytes(path, "\r\n");
    EXPECT_TRUE(TextFileUtil::HasLine(path));
    EXPECT_FALSE(TextFileUtil::HasLine(folder.Path()));  // a folder is not a text file
}

}  // namespace

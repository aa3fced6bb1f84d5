/*
 * Checks the helpers that read, write and extend a whole text file in one call, with no file
 * object kept between calls. Each test works in its own temporary folder and compares either the
 * lines returned or the exact bytes on disk. Reading accepts LF and CR LF, while writing ends
 * every line with CR LF, so a round trip keeps the lines but not necessarily the bytes.
 */
#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StringArray.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class TextFileUtilTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::string path = folder.Path() + "/lines.txt";
    // Not created by the fixture, so it stands for an absent file until a test writes it.
    std::string missing = folder.Path() + "/missing.txt";
};

TEST_F(TextFileUtilTest, ReadsTheNthLine)
{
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

    // The final LF ends "b" and does not begin a fourth, empty line.
    WriteBytes(path, "a\r\n\r\nb\n");
    TextFileUtil::ReadLines(path, lines);
    ASSERT_EQ(3, lines.GetCount());
    EXPECT_EQ("", lines[2]);
    EXPECT_EQ("b", lines[3]);
}

TEST_F(TextFileUtilTest, WritesLinesWithCrLfAndReportsFailure)
{
    StringArray lines;
    // An empty list is a success and still creates the file, with no bytes in it.
    EXPECT_TRUE(TextFileUtil::WriteLines(path, lines));
    EXPECT_EQ("", ReadBytes(path));

    lines.Add("設定");
    lines.Add("");
    EXPECT_TRUE(TextFileUtil::WriteLines(path, lines));
    EXPECT_SJIS_EQ("設定\r\n\r\n", ReadBytes(path));

    EXPECT_FALSE(TextFileUtil::WriteLines(folder.Path() + "/no/such.txt", lines));
}

TEST_F(TextFileUtilTest, AppendLineCreatesOrExtends)
{
    EXPECT_TRUE(TextFileUtil::AppendLine(missing, "x"));
    EXPECT_EQ("x\r\n", ReadBytes(missing));
    EXPECT_TRUE(TextFileUtil::AppendLine(missing, "y"));
    EXPECT_EQ("x\r\ny\r\n", ReadBytes(missing));
    EXPECT_FALSE(TextFileUtil::AppendLine(folder.Path() + "/no/such.txt", "x"));
}

TEST_F(TextFileUtilTest, HasLineNeedsAFirstLine)
{
    EXPECT_FALSE(TextFileUtil::HasLine(missing));
    WriteBytes(path, "");
    EXPECT_FALSE(TextFileUtil::HasLine(path));
    // One line end is enough: the first line exists although it is empty, unlike in a file of no
    // bytes.
    WriteBytes(path, "\r\n");
    EXPECT_TRUE(TextFileUtil::HasLine(path));
    EXPECT_FALSE(TextFileUtil::HasLine(folder.Path()));  // a folder is not a text file
}

// Each CR and each LF becomes its own space, so a CR LF leaves two.
TEST(TextFileUtil, AsOneLineBlanksLineBreaksAndKeepsDoubleByteCharacters)
{
    // 表 and ソ end in the byte of "\\": only CR and LF bytes change.
    EXPECT_SJIS_EQ("表 ソ  x", TextFileUtil::AsOneLine("表\rソ\r\nx"));
    EXPECT_SJIS_EQ("", TextFileUtil::AsOneLine(""));
}

TEST_F(TextFileUtilTest, RealFilesComeBackLineForLine)
{
    // Real game files with LF, CR LF and odd line ends, in many encodings: the lines survive a
    // write and a second read, every line end on disk becomes CR LF, and a file that already
    // had CR LF everywhere comes back byte for byte.
    int files = 0;
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        SCOPED_TRACE(file);
        const std::string source = testsupport::RealDataPath(file);
        StringArray lines;
        TextFileUtil::ReadLines(source, lines);
        ASSERT_TRUE(TextFileUtil::WriteLines(path, lines));
        StringArray again;
        TextFileUtil::ReadLines(path, again);
        EXPECT_EQ(lines.Items(), again.Items());

        const std::string original = ReadBytes(source);
        const std::string written = ReadBytes(path);
        size_t expectedSize = 0;
        for (const std::string& line : lines) {
            // Two more for the CR LF: the lines "a" and "" make 3 + 2 = 5 bytes.
            expectedSize += line.size() + 2;
        }
        EXPECT_EQ(expectedSize, written.size());
        // The last line must end in CR LF too: "a\r\nb" would come back two bytes longer. An empty
        // file is left out of the byte comparison.
        bool allCrLf = !original.empty() && original.ends_with("\r\n");
        for (size_t k = 0; k < original.size() && allCrLf; ++k) {
            // An LF at the very start has no byte before it, so k > 0 must be tested first.
            allCrLf = original[k] != '\n' || (k > 0 && original[k - 1] == '\r');
        }
        if (allCrLf) {
            EXPECT_EQ(original, written);
        }
        ++files;
    }
    // Without this, a run that found no data files would pass with nothing checked.
    EXPECT_GT(files, 20);
}

}  // namespace

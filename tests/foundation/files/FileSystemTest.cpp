/*
 * Checks file lookup, wildcard matching, folder creation, copying, deletion and file numbering
 * against a real disk folder. The fixture holds a temporary folder and its path with a closing
 * slash, so tests build paths by plain joining. Touch puts small files there, and the assertions
 * then compare return values, error codes and file contents. GoogleTest builds a new fixture
 * object for each test, so every test sets up its own files and folders first.
 */
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "foundation/files/FileList.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/files/writing/NumberedFileName.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/text/StringArray.h"
#include "support/TestSupport.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

class FileSystemTest : public ::testing::Test {
protected:
    // Makes a file named by a Shift-JIS text inside the test folder.
    void Touch(const std::string& name, const std::string& bytes = "x")
    {
        WriteBytes(root + name, bytes);
    }

    testsupport::TempFolder folder;
    // Must stay declared after folder: members are initialized in declaration order, and this
    // initializer calls folder.Path().
    std::string root = folder.Path() + "/";
};

TEST_F(FileSystemTest, ExistsTakesThePathLiterally)
{
    Touch("a.ki5");
    Touch("a*b");
    EXPECT_TRUE(FileSystem::Exists(root + "a.ki5"));
    EXPECT_TRUE(FileSystem::Exists(folder.Path()));  // a folder as well as a file
    EXPECT_TRUE(FileSystem::Exists(root));
    EXPECT_TRUE(FileSystem::Exists(root + "a*b"));
    // a.ki5 would satisfy both this pattern and the next, so a lookup that expanded wildcards
    // would wrongly return true.
    EXPECT_FALSE(FileSystem::Exists(root + "*.ki5"));
    EXPECT_FALSE(FileSystem::Exists(root + "a.ki?"));
    EXPECT_FALSE(FileSystem::Exists(root + "b.ki5"));
    EXPECT_FALSE(FileSystem::Exists(""));
}

TEST_F(FileSystemTest, PatternsMatchByShiftJisCharacters)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A "?" takes one whole character, be it one byte or two: in "ソ表.txt" it must consume both
    // bytes of "ソ" before "表" is compared. It cannot match nothing, so "表.ki5" fails, while "*"
    // may match an empty run, as at the end of "a*c*". "*.*" accepts even a name without a dot.
    const Case cases[] = {
        {"go_20060309.ki5", "go_*.ki5", true},
        {"go_pro_20060309.ki5", "go_*.ki5", true},
        {"go.ki5", "go_*.ki5", false},
        {"GO_1.KI5", "go_*.ki5", true},  // letters match in either case
        {"表1.ki5", "表?.ki5", true},
        {"表.ki5", "表?.ki5", false},
        {"ソ表.txt", "?表.txt", true},  // both characters end in the byte of "\"
        {"anything", "*.*", true},
        {"abc", "a*c*", true},
        {"abd", "a*c", false},
        {"", "*", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.name) + " ~ " + testsupport::Readable(c.pattern));
        EXPECT_EQ(c.matches, FileSystem::MatchesPattern(c.name, c.pattern));
    }
}

TEST_F(FileSystemTest, ListsMatchingFilesAndAppends)
{
    Touch("新規打碁集1.ki5");
    Touch("新規打碁集2.ki5");
    Touch("memo.txt");
    FileSystem::CreateFolder(root, "folder.ki5");
    StringArray names;
    names.Add("kept");
    FileSystem::ListFiles(root, "*.ki5", names);
    // One kept entry plus two matches: memo.txt fails the pattern, and folder.ki5 fits it but is a
    // folder. Positions start at 1, which leaves 0 free as the "not found" result of Find.
    ASSERT_EQ(3, names.GetCount());
    EXPECT_EQ("kept", names[1]);
    EXPECT_NE(0, names.Find("新規打碁集1.ki5"));
    EXPECT_NE(0, names.Find("新規打碁集2.ki5"));

    FileList list;
    list.folder = root;
    list.Refresh();
    list.Refresh();
    EXPECT_EQ(6, list.names.GetCount());  // every file twice; the folder is no file
    EXPECT_EQ(root, list.GetName(0));
    EXPECT_EQ(root + list.names[1], list.GetName(1));
}

TEST_F(FileSystemTest, FindsFilesAndFoldersBelowAFolder)
{
    // The parent has to be made first, because CreateFolder adds a single level per call.
    ASSERT_TRUE(FileSystem::CreateFolder(root, "sub"));
    ASSERT_TRUE(FileSystem::CreateFolder(root + "sub/", "deep"));
    Touch("sub/deep/問題.ki5");
    // The last argument decides whether the search goes below the given folder; the file lies two
    // levels down.
    EXPECT_FALSE(FileSystem::FileExists(root, "*.ki5", false));
    EXPECT_TRUE(FileSystem::FileExists(root, "*.ki5", true));
    EXPECT_FALSE(FileSystem::FileExists(root, "deep", true));
    EXPECT_TRUE(FileSystem::FolderExists(root, "deep", true));
    EXPECT_FALSE(FileSystem::FolderExists(root, "deep", false));
    EXPECT_TRUE(FileSystem::FolderExists(root, "s*", false));
}

TEST_F(FileSystemTest, FolderCopyAndDeleteReportFailures)
{
    int error = -1;
    EXPECT_TRUE(FileSystem::CreateFolder(root, "bak", &error));
    EXPECT_TRUE(FileSystem::CreateFolder(root, "bak", &error));  // already there
    // Still the initial -1: success leaves the error variable untouched, so callers should read it
    // only after a false result.
    EXPECT_EQ(-1, error);
    EXPECT_FALSE(FileSystem::CreateFolder(root, "no/bak", &error));  // one level only
    EXPECT_EQ(ENOENT, error);
    Touch("file");
    EXPECT_FALSE(FileSystem::CreateFolder(root, "file", &error));  // a file stands in the way
    EXPECT_EQ(EEXIST, error);

    Touch("a.ki5", "new");
    Touch("b.ki5", "old");
    EXPECT_FALSE(ReplacingFile::CopyFile(root + "none.ki5", root + "b.ki5"));
    // The failed copy must leave the existing target's contents intact.
    EXPECT_EQ("old", ReadBytes(root + "b.ki5"));
    EXPECT_FALSE(ReplacingFile::CopyFile(root + "bak", root + "c.ki5"));  // a folder is no file
    EXPECT_FALSE(ReplacingFile::CopyFile(root + "a.ki5", root + "no/c.ki5"));
    EXPECT_TRUE(ReplacingFile::CopyFile(root + "a.ki5", root + "b.ki5"));
    EXPECT_EQ("new", ReadBytes(root + "b.ki5"));

    EXPECT_TRUE(FileSystem::DeleteFileIn(root, "b.ki5"));
    EXPECT_FALSE(FileSystem::Exists(root + "b.ki5"));
    EXPECT_TRUE(FileSystem::DeleteFile(root + "b.ki5"));  // nothing left to delete
    EXPECT_FALSE(FileSystem::DeleteFile(root + "bak"));   // a folder is not deleted
    EXPECT_TRUE(FileSystem::Exists(root + "bak"));
}

TEST_F(FileSystemTest, ProgramFolderIsTheFolderOfTheRunningProgram)
{
    std::string folder = FileSystem::GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('/', folder.back());
    // Depends on the test executable's file name, so renaming that build target breaks this check.
    EXPECT_TRUE(FileSystem::Exists(folder + "kiyo_foundation_tests"));
    EXPECT_EQ(folder + "bmp/", FileSystem::GetProgramSubFolder("bmp"));
}

TEST_F(FileSystemTest, NumberedNamesFollowTheHighestNumber)
{
    NumberedFileName numbered;
    numbered.folder = root;
    numbered.pattern = "新規打碁集*.ki5";
    numbered.width = 1;
    EXPECT_EQ(root + "新規打碁集1.ki5", numbered.NextName());

    Touch("新規打碁集1.ki5");
    Touch("新規打碁集7.ki5");
    Touch("新規打碁集x.ki5");
    Touch("新規打碁集9.txt");
    // The name ending in "x" carries no number and 9.txt does not fit the pattern, so 7 wins. The
    // gap from 2 to 6 is not filled: the next name gets 8.
    EXPECT_EQ(7, numbered.HighestNumber());
    EXPECT_EQ(root + "新規打碁集8.ki5", numbered.NextName());

    EXPECT_EQ(12, numbered.NumberIn("新規打碁集12.ki5"));
    EXPECT_EQ(0, numbered.NumberIn("新規打碁集ab.ki5"));
    // Width is a minimum padded with zeros: 8 becomes 008, while files numbered with fewer digits
    // still count towards the highest.
    numbered.width = 3;
    EXPECT_EQ(root + "新規打碁集008.ki5", numbered.NextName());
    // Without a "*" there is no place for a number, so Build gives an empty name and NumberIn
    // gives 0.
    numbered.pattern = "plain.ki5";
    EXPECT_EQ("", numbered.Build(3));
    EXPECT_EQ(0, numbered.NumberIn("plain.ki5"));
}

}  // namespace

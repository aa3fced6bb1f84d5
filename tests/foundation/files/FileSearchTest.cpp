/*
 * Tests file searching on real temporary folders. FileCollectSearch gathers matching file names,
 * FileExistsSearch stops at its first match, and FileFinder steps through one folder by hand.
 * Searches are set up through their public fields before being run. Paths are handled as Shift-JIS
 * text and pass through TextCodec to reach the disk, so the tests also cover names that Shift-JIS
 * cannot express.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/FileSearch.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

// A folder tree:
//   root/棋譜.ki5, root/memo.TXT, root/定石/ (folder), root/定石/古典.KI5,
//   root/空/ (empty folder), root/定石/戻る -> root (a link that would loop)
class FileSearchTest : public testing::Test {
protected:
    // Builds the tree for each test. The folder 定石 must exist before the file and the link inside
    // it are made.
    void SetUp() override
    {
        // The searches take a folder with its closing slash, and names are appended to it
        // directly.
        root_ = folder_.Path() + "/";
        Touch(root_ + "棋譜.ki5");
        Touch(root_ + "memo.TXT");
        MakeFolder(root_ + "定石");
        MakeFolder(root_ + "空");
        Touch(root_ + "定石/古典.KI5");
        symlink(TextCodec::ToNativePath(root_).c_str(),
                TextCodec::ToNativePath(root_ + "定石/戻る").c_str());
    }
    static void Touch(const std::string& sjisPath)
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a search runs.
        std::ofstream(TextCodec::ToNativePath(sjisPath)) << "x";
    }
    static void MakeFolder(const std::string& sjisPath)
    {
        mkdir(TextCodec::ToNativePath(sjisPath).c_str(), 0755);
    }

    testsupport::TempFolder folder_;
    std::string root_;
};

TEST_F(FileSearchTest, CollectsTheNamesOfMatchingFilesNotFolders)
{
    struct Case {
        const char* pattern;
        bool recursive;
        std::vector<std::string> names;
    };
    // Patterns ignore case, so *.KI5 also finds 棋譜.ki5. The expected names carry no folder, and
    // those of a folder come before those of its sub-folders.
    const Case cases[] = {
        {"*.*", false, {"memo.TXT", "棋譜.ki5"}},
        {"*.ki5", false, {"棋譜.ki5"}},
        {"*.KI5", true, {"棋譜.ki5", "古典.KI5"}},
        {"*.sgf", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        FileCollectSearch search;
        search.folder = root_;
        search.pattern = c.pattern;
        search.recursive = c.recursive;
        search.Run();
        // A wrong count ends the test here, before the loop asks for names by index.
        ASSERT_EQ(int(c.names.size()), search.names.GetCount());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_SJIS_EQ(c.names[i], search.names.Get(int(i) + 1));
        }
    }
}

TEST_F(FileSearchTest, ExistsSearchTellsFilesFromFoldersAndStopsAtTheFirst)
{
    struct Case {
        std::string folder;
        const char* pattern;
        bool files;
        bool folders;
        bool recursive;
        bool found;
    };
    const Case cases[] = {
        {"定石/", "*.ki5", true, false, false, true},
        {"", "定石", true, false, false, false},  // only a folder has the name
        {"", "定石", false, true, false, true},
        {"空/", "*.*", true, false, true, false},
        {"", "古典.ki5", true, false, false, false},
        {"", "古典.ki5", true, false, true, true},  // in a sub-folder
        {"ない/", "*.*", true, true, true, false},  // a folder that does not exist
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.folder + c.pattern));
        FileExistsSearch search;
        search.folder = root_ + c.folder;
        search.pattern = c.pattern;
        search.findFiles = c.files;
        search.findFolders = c.folders;
        search.recursive = c.recursive;
        EXPECT_EQ(c.found, search.RunExists());
        if (c.found) {
            // A match clears proceed, the flag that keeps the walk going.
            EXPECT_FALSE(search.proceed);
        }
    }
}

TEST_F(FileSearchTest, WalkDoesNotFollowALinkBackUpTheTree)
{
    FileCollectSearch search;
    search.folder = root_;
    search.pattern = "*.*";
    search.recursive = true;
    search.Run();  // would never end if the link were entered
    // Two files in the root and one in 定石; through the link they would be found again.
    EXPECT_EQ(3, search.names.GetCount());
    // The root's four entries, then 古典.KI5 and the link (reported as a folder) in 定石.
    EXPECT_EQ(6, search.count);
}

TEST_F(FileSearchTest, FinderStepsThroughEntriesInNameOrder)
{
    FileFinder finder;
    finder.folder = root_;
    finder.pattern = "*.*";
    std::vector<std::string> names;
    // FindFirst only reports whether there is an entry. Next makes it the current one and tells
    // whether another follows, so the name is read after Next even when it returned false; testing
    // the result first would lose the last entry.
    bool more = finder.FindFirst();
    while (more) {
        more = finder.Next();
        // Leaves out the entries for the folder itself and its parent.
        if (!finder.IsDots()) {
            names.push_back(finder.GetFileName() + (finder.IsDirectory() ? "/" : ""));
        }
    }
    ASSERT_EQ(4u, names.size());
    EXPECT_EQ("memo.TXT", names[0]);  // byte order of the Shift-JIS names
    // By Unicode value the order would differ: 定 (U+5B9A) comes before 棋 (U+68CB) and 空 (U+7A7A).
    EXPECT_SJIS_EQ("棋譜.ki5", names[1]);
    EXPECT_SJIS_EQ("空/", names[2]);
    EXPECT_SJIS_EQ("定石/", names[3]);
    FileFinder none;
    none.folder = root_ + "ない/";
    none.pattern = "*.*";
    // A folder that does not exist counts as having no entries.
    EXPECT_FALSE(none.FindFirst());
}

// Names with no Shift-JIS form (Chinese, Korean, bytes that are no UTF-8) are found by every
// walk and reach their files through the path escape; none is dropped.
TEST(FileSearchNames, WalksFindNamesWithoutShiftJisFormAndTheyOpen)
{
    testsupport::TempFolder folder;
    const std::string root = folder.Path() + "/";
    // These are the bytes as the file system stores them, so the files are created without going
    // through TextCodec.
    const std::string natives[] = {
        reinterpret_cast<const char*>(u8"柯洁-申真谞.sgf"),
        "\xEC\x9D\xB4\xEC\x84\xB8\xEB\x8F\x8C.sgf",
        "old\x82\xA0\xFF.sgf",
        reinterpret_cast<const char*>(u8"本因坊.sgf"),
    };
    for (const std::string& native : natives) {
        std::ofstream(root + native) << "(;B[pd])";
    }
    const std::string subFolder = root + reinterpret_cast<const char*>(u8"对局");
    ASSERT_EQ(0, mkdir(subFolder.c_str(), 0755));
    std::ofstream(root + reinterpret_cast<const char*>(u8"对局/棋谱.sgf")) << "(;W[dd])";

    FileCollectSearch search;
    search.folder = root;
    search.pattern = "*.sgf";
    search.recursive = true;
    search.Run();
    // Four files in the root and one in the sub-folder; ListFiles below stays in the root and
    // gives 4.
    ASSERT_EQ(5, search.names.GetCount());
    StringArray listed;
    FileSystem::ListFiles(root, "*.SGF", listed);
    EXPECT_EQ(4, listed.GetCount());
    for (const std::string& native : natives) {
        // Searches return names in the converted form, so the native name must be converted before
        // it is looked up.
        const std::string carried = TextCodec::FromNativePath(native);
        SCOPED_TRACE(testsupport::Readable(carried));
        EXPECT_NE(0, search.names.Find(carried));
        EXPECT_NE(0, listed.Find(carried));
        EXPECT_TRUE(FileSystem::Exists(root + carried));
        // Reading the content back shows that the converted name leads to the file on disk, not
        // merely that it was listed.
        EXPECT_EQ("(;B[pd])", TextFileUtil::ReadLine(root + carried, 1));
    }
    EXPECT_TRUE(FileSystem::FileExists(root, "柯*.sgf", false));
    // An escaped character is one character to a pattern, as in the system's own name.
    EXPECT_TRUE(FileSystem::MatchesPattern(TextCodec::FromNativePath(natives[1]), "???.sgf"));
    // Bytes that are not valid UTF-8 count singly: the three after "old" match one question mark
    // each.
    EXPECT_TRUE(FileSystem::MatchesPattern(TextCodec::FromNativePath(natives[2]), "old???.sgf"));
}

}  // namespace

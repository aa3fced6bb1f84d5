/*
 * Runs tables of path texts through Path: first the getters, which must leave the caller's string
 * alone, then the calls that complete or shorten a folder. ToProgramFolder changes the very string
 * the Path was built from, so the loops work on copies of the table's texts.
 */
#include <gtest/gtest.h>

#include "foundation/files/Path.h"
#include "support/TestSupport.h"

namespace {

TEST(Path, SplitsAtTheLastSeparator)
{
    struct Case {
        std::string path;
        std::string directory;
        std::string fileName;
        std::string title;
        std::string extension;
    };
    // Without a separator the whole text is both directory and file name, as for 表ソ; a colon ends
    // a directory as a slash does.
    const Case cases[] = {
        {"/home/u/Data/棋譜.ki5", "/home/u/Data/", "棋譜.ki5", "棋譜", "ki5"},
        {"表/ソ.txt", "表/", "ソ.txt", "ソ", "txt"},  // trail bytes 0x5C are no separators
        {"表ソ", "表ソ", "表ソ", "表ソ", ""},
        {"a.b/c", "a.b/", "c", "c", "b/c"},  // the last full stop anywhere in the text
        {"C:x.y", "C:", "x.y", "x", "y"},
        {"dir/", "dir/", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.path));
        std::string text = c.path;
        Path path(text);
        EXPECT_SJIS_EQ(c.directory, path.GetDirectory());
        EXPECT_SJIS_EQ(c.fileName, path.GetFileName());
        EXPECT_SJIS_EQ(c.title, path.GetTitle());
        EXPECT_SJIS_EQ(c.extension, path.GetExtension());
        EXPECT_EQ(c.path, text);
    }
    std::string text = "a/b.c";
    EXPECT_EQ("a/b", Path(text).RemoveExtension());
    // The slash is at index 1; the position returned is the one after it.
    EXPECT_EQ(2, Path(text).SeparatorPos());
}

TEST(Path, CompletesFoldersInPlace)
{
    struct Case {
        std::string before;
        std::string folder;
        std::string programFolder;
    };
    // Trailing Release and Debug folders are dropped, even nested; an empty text gains no slash.
    const Case cases[] = {
        {"/x/Release", "/x/Release/", "/x/"},
        {"/x/Release/Debug/", "/x/Release/Debug/", "/x/"},
        {"/x/debug", "/x/debug/", "/x/"},
        {"/x/bin/", "/x/bin/", "/x/bin/"},
        {"表", "表/", "表/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.before));
        std::string text = c.before;
        EXPECT_SJIS_EQ(c.folder, Path(text).AddBackslash());
        // Reset, so that the second call does not start from the first one's result.
        text = c.before;
        EXPECT_SJIS_EQ(c.programFolder, Path(text).ToProgramFolder());
        EXPECT_SJIS_EQ(c.programFolder, text);
    }
}

}  // namespace

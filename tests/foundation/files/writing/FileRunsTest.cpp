#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/files/writing/FileRuns.h"
#include "foundation/text/StrUtil.h"
#include "support/TestSupport.h"

namespace {

using File = FileRuns::File;

// Files of an export: "<folder>/<title>_<place>.SGF", with "(<number>)" put in where given.
std::vector<File> Exported(const std::string& title, const std::vector<std::pair<int, int>>& made)
{
    std::vector<File> files;
    for (const auto& [place, number] : made) {
        const std::string numbered = number == 0 ? "" : "(" + std::to_string(number) + ")";
        files.push_back(
            {"/f/" + title + "_" + std::to_string(place) + numbered + ".SGF", place, number});
    }
    return files;
}

// Files of a print: every one with the planned name 棋譜印刷.pdf, numbered.
std::vector<File> Printed(const std::vector<int>& numbers)
{
    std::vector<File> files;
    for (int number : numbers) {
        const std::string numbered = number == 0 ? "" : "(" + std::to_string(number) + ")";
        files.push_back({"/p/棋譜印刷" + numbered + ".pdf", 0, number});
    }
    return files;
}

}  // namespace

// The files by runs of names that follow one another, all of them made by the command: a run
// never passes over a record whose file was not written, or over a name another program had
// taken; a file of another folder by its path; the runs past ten counted.
TEST(FileRuns, NamesTheFilesByRunsOfNamesMadeInTurn)
{
    constexpr int kNoBreak = 1000;
    struct Case {
        const char* what;
        std::vector<File> files;
        std::string text;
    };
    std::vector<std::pair<int, int>> twelveRuns;
    for (int place = 1; place <= 24; ++place) {
        twelveRuns.push_back({place, (place - 1) % 4 < 2 ? 0 : 2});
    }
    const Case cases[] = {
        {"no file", {}, ""},
        {"one file", Exported("A", {{1, 0}}), "/f/\r\nA_1.SGF（1ファイル）"},
        {"records' files under their planned names", Exported("A", {{1, 0}, {2, 0}, {3, 0}}),
         "/f/\r\nA_1.SGF ～ A_3.SGF（3ファイル）"},
        {"the third record's file not written", Exported("A", {{1, 0}, {2, 0}, {4, 0}, {5, 0}}),
         "/f/\r\nA_1.SGF ～ A_2.SGF、A_4.SGF ～ A_5.SGF（4ファイル）"},
        {"records' files with the same number put in", Exported("A", {{1, 2}, {2, 2}, {3, 0}}),
         "/f/\r\nA_1(2).SGF ～ A_2(2).SGF、A_3.SGF（3ファイル）"},
        {"a print into a folder with its first name taken", Printed({2, 3, 4}),
         "/p/\r\n棋譜印刷(2).pdf ～ 棋譜印刷(4).pdf（3ファイル）"},
        {"a print whose fourth name another program had", Printed({3, 5, 6, 7}),
         "/p/\r\n棋譜印刷(3).pdf、棋譜印刷(5).pdf ～ 棋譜印刷(7).pdf（4ファイル）"},
        {"a file of another folder",
         {{"/p/a.pdf", 0, 0}, {"/q/a(2).pdf", 0, 2}},
         "/p/\r\na.pdf、/q/a(2).pdf（2ファイル）"},
        {"twelve runs", Exported("A", twelveRuns),
         "/f/\r\nA_1.SGF ～ A_2.SGF、A_3(2).SGF ～ A_4(2).SGF、A_5.SGF ～ A_6.SGF、"
         "A_7(2).SGF ～ A_8(2).SGF、A_9.SGF ～ A_10.SGF、A_11(2).SGF ～ A_12(2).SGF、"
         "A_13.SGF ～ A_14.SGF、A_15(2).SGF ～ A_16(2).SGF、A_17.SGF ～ A_18.SGF、"
         "A_19(2).SGF ～ A_20(2).SGF、ほか4ファイル（24ファイル）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_SJIS_EQ(c.text, FileRuns::Text(c.files, kNoBreak));
    }
}

// Lines break between names: a run goes whole onto the next line where the rest of a line cannot
// hold it, a run no line holds breaks between its first and last name, and the count goes with
// the last name where the line has room. A name longer than a line starts one and breaks inside
// itself, between characters (a double-byte character that would end past the line begins the
// next), its last line holding what follows it; so does a name that fits a line but not with
// the "、" after it.
TEST(FileRuns, BreaksLinesBetweenNamesOnly)
{
    struct Case {
        const char* what;
        std::vector<File> files;
        int columns;
        std::string text;
    };
    const std::string longTitle(30, 'n');
    const std::string n20(20, 'n');
    const std::string n10(10, 'n');
    const Case cases[] = {
        {"a run onto the next line",
         Exported(
             "実戦十局",
             {{1, 0}, {2, 2}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}),
         60,
         "/f/\r\n実戦十局_1.SGF、実戦十局_2(2).SGF、\r\n"
         "実戦十局_3.SGF ～ 実戦十局_10.SGF（10ファイル）"},
        {"a run no line holds", Exported(longTitle, {{1, 0}, {2, 0}}), 60,
         "/f/\r\n" + longTitle + "_1.SGF ～\r\n" + longTitle + "_2.SGF（2ファイル）"},
        {"names longer than a line", Exported(longTitle, {{1, 0}, {2, 2}}), 20,
         "/f/\r\n" + n20 + "\r\n" + n10 + "_1.SGF、\r\n" + n20 + "\r\n" + n10 +
             "_2(2).SGF\r\n（2ファイル）"},
        {"a name of double-byte characters longer than a line",
         Exported("長い名前の打碁集" + std::string(20, 'a'), {{1, 0}}), 15,
         "/f/\r\n長い名前の打碁\r\n集aaaaaaaaaaaaa\r\naaaaaaa_1.SGF\r\n（1ファイル）"},
        {"names as long as a line", Exported(std::string(14, 'n'), {{1, 0}, {3, 0}}), 20,
         "/f/\r\nnnnnnnnnnnnnnn_1.S\r\nGF、\r\nnnnnnnnnnnnnnn_3.SGF\r\n（2ファイル）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_SJIS_EQ(c.text, FileRuns::Text(c.files, c.columns));
    }
}

// The export of sixty records into a folder where several of their names were taken: every line
// within a message box's whole line, and every name on it whole, one of the files made.
TEST(FileRuns, ALongListHasEveryNameWholeOnItsLine)
{
    std::vector<std::pair<int, int>> made;
    for (int place = 1; place <= 60; ++place) {
        made.push_back({place, place % 3 == 2 ? 2 : 0});
    }
    const std::vector<File> files = Exported("実戦十局", made);
    std::set<std::string> names;
    for (const File& file : files) {
        names.insert(file.path.substr(3));
    }
    const std::string text = FileRuns::Text(files);
    const std::vector<std::string> lines = testsupport::LinesOf(text);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ("/f/", lines[0]);
    EXPECT_TRUE(StrUtil::EndsWith(text, "ほか46ファイル（60ファイル）"))
        << testsupport::Readable(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(testsupport::Readable(lines[i]));
        EXPECT_LE(lines[i].size(), static_cast<size_t>(MessageBox::kWholeLineColumns));
        for (const std::string& name : testsupport::NamesOnLine(lines[i])) {
            EXPECT_EQ(1u, names.count(name)) << testsupport::Readable(name);
        }
    }
}

// A name or a path too long for a line goes on as many lines as it needs, none longer than a
// line, and together they are the text, every byte of it: broken between characters, a
// double-byte character never parted from its trail byte (a half-width kana is one byte), the
// escape of a character that Shift-JIS lacks never parted, and a path after the last "/" that a
// line holds, between characters where one folder is longer than a line.
TEST(FileRuns, BreaksATextLongerThanALineBetweenItsCharacters)
{
    const std::string a12(12, 'a');
    const struct {
        const char* what;
        std::string text;
        int columns;
        std::string lines;
    } cases[] = {
        {"a text that fits", "abc", 3, "abc"},
        {"ASCII", "abcdefghij", 4, "abcd\r\nefgh\r\nij"},
        {"a double-byte character across the end of a line", "a長い名前", 4, "a長\r\nい名\r\n前"},
        {"half-width kana", "ｱｲｳｴｵ", 2, "ｱｲ\r\nｳｴ\r\nｵ"},
        {"an escaped character", "ab〓00e9cd", 6, "ab\r\n〓00e9\r\ncd"},
        {"a path", "/home/aaaa/bbbb/cc", 12, "/home/aaaa/\r\nbbbb/cc"},
        {"a path with a folder longer than a line", "/t/" + std::string(30, 'a') + "/x/", 12,
         "/t/\r\n" + a12 + "\r\n" + a12 + "\r\naaaaaa/x/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string broken = FileRuns::Broken(c.text, c.columns);
        EXPECT_SJIS_EQ(c.lines, broken);
        std::string joined;
        for (const std::string& line : testsupport::LinesOf(broken)) {
            EXPECT_LE(line.size(), static_cast<size_t>(c.columns)) << testsupport::Readable(line);
            joined += line;
        }
        EXPECT_SJIS_EQ(c.text, joined);
    }
}

// The word on the numbers names the first number put in because a name the command did not make
// was taken: not the numbers a print puts into its own later files, and not a number put in
// where the command's own file had the name before; and where a name was shortened to take its
// number within the folder's limit, a line says so.
TEST(FileRuns, TheNumbersAreExplainedWhereOtherFilesHadTakenNames)
{
    const std::string note =
        "名前の「(N)」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたものです。";
    struct Case {
        const char* what;
        std::vector<File> files;
        const char* number;  // none: no word
        bool shortened = false;
    };
    std::vector<File> shortened = Exported("A", {{1, 2}, {2, 2}});
    shortened[1].shortened = true;
    const Case cases[] = {
        {"a print into an empty folder", Printed({0, 2, 3}), nullptr},
        {"a print whose first name was taken", Printed({2, 3}), "2"},
        {"a print whose third name another program took", Printed({0, 2, 4}), "4"},
        {"an export under the planned names", Exported("A", {{1, 0}, {2, 0}}), nullptr},
        {"an export with the second name taken", Exported("A", {{1, 0}, {2, 2}, {3, 3}}), "2"},
        {"an export whose second name was shortened to take its number", shortened, "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected;
        if (c.number != nullptr) {
            expected = note;
            expected.replace(expected.find('N'), 1, c.number);
        }
        if (c.shortened) {
            expected += "\r\n番号を付けると長すぎる名前は、途中を切り詰めてあります。";
        }
        EXPECT_SJIS_EQ(expected, FileRuns::NumberNote(c.files));
    }
}

TEST(FileRuns, ReadsTheNumberInAName)
{
    const struct {
        const char* path;
        int number;
    } cases[] = {
        {"/p/棋譜印刷.pdf", 0},      {"/p/棋譜印刷(2).pdf", 2}, {"/p/棋譜印刷(17).pdf", 17},
        {"/p/棋譜印刷(1).pdf", 0},   {"/p/棋譜印刷().pdf", 0},  {"/p/棋譜印刷(x2).pdf", 0},
        {"/p/実戦十局_2(3).SGF", 3}, {"/p(2)/name.pdf", 0},     {"name(4)", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.number, FileRuns::NumberIn(c.path));
    }
}

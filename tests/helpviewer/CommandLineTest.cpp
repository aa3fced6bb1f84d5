/*
 * Checks how the help viewer turns its arguments into a help file and a page to open. CommandLine
 * holds the program name and the arguments and hands them out by index, without their trailing
 * blanks. HelpViewerCommandLine::Read takes the file from the first and the page from the second,
 * fills in defaults, and splits the file's path into folder and name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "helpviewer/CommandLine.h"
#include "helpviewer/HelpViewerCommandLine.h"
#include "support/TestSupport.h"

namespace {

// Used only when no file is given: "help/help.txt" is looked for below it.
constexpr const char* kProgramFolder = "/opt/kiyorin/";
// A file name without a folder is completed with this one, so "help.txt" becomes
// "/home/go/help.txt".
constexpr const char* kWorkingFolder = "/home/go/";

struct Case {
    const char* what;
    std::vector<std::string> fields;  // the program name, then the arguments
    const char* file;
    const char* page;
    // Keeps its closing slash, so that baseFolder followed by startFile gives file again.
    const char* baseFolder;
    const char* startFile;
};

}  // namespace

TEST(HelpViewerCommandLine, TakesTheFileAndThePageWholeFromTheirArguments)
{
    // Blanks inside an argument belong to it, since arguments arrive already separated. At the end
    // both ordinary and full-width blanks are cut, but a leading blank stays part of the page
    // name.
    const Case cases[] = {
        {"no arguments",
         {"/opt/kiyorin/Kiyoview"},
         "/opt/kiyorin/help/help.txt",
         "Main",
         "/opt/kiyorin/help/",
         "help.txt"},
        {"file only",
         {"Kiyoview", "/opt/kiyorin/help/help.txt"},
         "/opt/kiyorin/help/help.txt",
         "Main",
         "/opt/kiyorin/help/",
         "help.txt"},
        {"file and page",
         {"Kiyoview", "/opt/kiyorin/help/help.txt", "Dlog印刷"},
         "/opt/kiyorin/help/help.txt",
         "Dlog印刷",
         "/opt/kiyorin/help/",
         "help.txt"},
        {"a page with a blank",
         {"Kiyoview", "/h/help.txt", "Dlog 印刷"},
         "/h/help.txt",
         "Dlog 印刷",
         "/h/",
         "help.txt"},
        {"trailing blanks",
         {"Kiyoview", "/h/help.txt 　 ", "Dlog棋譜編集　"},
         "/h/help.txt",
         "Dlog棋譜編集",
         "/h/",
         "help.txt"},
        {"leading blanks stay",
         {"Kiyoview", "/h/help.txt", " Main"},
         "/h/help.txt",
         " Main",
         "/h/",
         "help.txt"},
        {"blanks, kana and several slashes",
         {"Kiyoview", "/home/ユーザー/マイ ヘルプ/v2/へるぷ.txt", "Dlog一般Game"},
         "/home/ユーザー/マイ ヘルプ/v2/へるぷ.txt",
         "Dlog一般Game",
         "/home/ユーザー/マイ ヘルプ/v2/",
         "へるぷ.txt"},
        {"a file beside the working folder",
         {"Kiyoview", "help.txt"},
         "/home/go/help.txt",
         "Main",
         "/home/go/",
         "help.txt"},
        {"a third argument is not read",
         {"Kiyoview", "/h/a.txt", "P1", "P2"},
         "/h/a.txt",
         "P1",
         "/h/",
         "a.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelpViewerCommandLine line =
            HelpViewerCommandLine::Read(CommandLine(c.fields), kProgramFolder, kWorkingFolder);
        EXPECT_SJIS_EQ(c.file, line.helpFile);
        EXPECT_SJIS_EQ(c.page, line.page);
        EXPECT_SJIS_EQ(c.baseFolder, line.baseFolder);
        EXPECT_SJIS_EQ(c.startFile, line.startFile);
    }
}

TEST(CommandLine, CountsTheArgumentsAndRepeatsTheLastBeyondThem)
{
    CommandLine line({"Kiyoview", "/h/help.txt  ", "Main"});
    // The program name at index 0 is not counted.
    EXPECT_EQ(2, line.ArgCount());
    EXPECT_EQ("Kiyoview", line.Arg(0));
    EXPECT_EQ("/h/help.txt", line.Arg(1));
    // Arg answers an index past the end with the last argument, so it cannot show that one is
    // absent; ArgOr can, by returning the given default.
    EXPECT_EQ("Main", line.Arg(5));
    EXPECT_EQ("Main", line.ArgOr(2, "other"));
    EXPECT_EQ("other", line.ArgOr(3, "other"));
    EXPECT_EQ(0, CommandLine().ArgCount());
    // With no fields there is no last one to repeat, and the result is empty.
    EXPECT_EQ("", CommandLine().Arg(1));
}

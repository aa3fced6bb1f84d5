#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/files/FileVersion.h"
#include "foundation/system/Module.h"
#include "foundation/system/Printer.h"
#include "foundation/system/ProgramLauncher.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/TestHooks.h"
#include "support/ProgramFileImage.h"
#include "support/TestSupport.h"

namespace {

std::string ReadNative(const std::string& sjisPath)
{
    std::ifstream in(TextCodec::ToNativePath(sjisPath), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(ProgramLauncher, HandsTheHelpFileAndPageOverAsSeparateArguments)
{
    testsupport::TempFolder folder;
    const std::string out = folder.Path() + "/受け取った引数.txt";
    ProgramLauncher launcher;
    launcher.program = "/bin/sh";
    launcher.arguments = {"-c", "printf '[%s]' \"$@\" > \"$0\"", out,
                          "/home/先生/Kiyorin 2/help/help.txt", "Dlog棋譜Game"};
    ASSERT_TRUE(launcher.Run());
    std::string written;
    TestHooks::PumpEventsUntil([&] { return !(written = ReadNative(out)).empty(); });
    EXPECT_EQ(TextCodec::ToUtf8("[/home/先生/Kiyorin 2/help/help.txt][Dlog棋譜Game]"), written);
}

TEST(ProgramLauncher, FindsABareProgramNameBesideTheRunningProgram)
{
    ProgramLauncher launcher;
    launcher.program = "Kiyoview.exe";
    EXPECT_SJIS_EQ(Module::GetFolder() + "Kiyoview", launcher.ResolvedProgram());
    launcher.program = "/usr/bin/env";
    EXPECT_EQ("/usr/bin/env", launcher.ResolvedProgram());
    launcher.program = Module::GetFolder() + "no-such-program";
    EXPECT_FALSE(launcher.Run());
}

TEST(Module, NamesTheRunningProgramAndItsFolder)
{
    std::string path = Module::GetPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ('/', path.front());
    EXPECT_EQ(path, Module::GetModulePath());
    EXPECT_EQ(path.substr(0, path.rfind('/') + 1), Module::GetFolder());
}

// A version stamp built at run time.
std::string Stamp(const std::string& numbers)
{
    return "\n@Kiyo" + std::string("Version:") + numbers + ";";
}

TEST(FileVersion, ReadsTheStampOfAProgramFileAndFormatsIt)
{
    testsupport::TempFolder folder;
    const std::string file = folder.Path() + "/program";
    ASSERT_TRUE(testsupport::WriteProgramFile(TextCodec::ToNativePath(file), Stamp("2.1.1.0")));
    FileVersion version;
    version.path = file;
    ASSERT_TRUE(version.Read());
    EXPECT_EQ("Ver2.1", version.Format(false));
    EXPECT_EQ("Ver2.1.1.0", version.Format(true));

    FileVersion own;
    own.path = Module::GetModulePath();
    ASSERT_TRUE(own.Read());
    EXPECT_EQ("Ver1.0.0.0", own.Format(true));

    FileVersion none;
    none.path = folder.Path() + "/missing";
    none.major = 9;
    EXPECT_FALSE(none.Read());
    EXPECT_EQ(9, none.major);  // left as it was
}

TEST(Printer, PageSizeComesFromThePdfPrinterWithoutPrintingAndIsZeroOnlyWithoutAny)
{
    testsupport::TempFolder folder;
    TestHooks::Reset();
    TestHooks::SetPdfFolder(folder.Path());
    TestHooks::SimulateNoPrinter(true);
    Point size = Printer::GetPageSize();
    EXPECT_GT(size.x, 4000);
    EXPECT_GT(size.y, size.x);
    EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
    // The PDF printer has nothing to set up: the setup says so, and where the files will go.
    Printer::Setup();
    ASSERT_EQ(1u, TestHooks::MessageBoxLog().size());
    const std::string told = TestHooks::MessageBoxLog()[0].text;
    EXPECT_EQ(0u, told.rfind("プリンタが見つかりません。", 0));
    EXPECT_EQ(told.size() - folder.Path().size() - 1, told.rfind(folder.Path() + "/"));

    // Without a PDF folder either, both say so, with the folder, in a print's words; the setup
    // as a warning.
    TestHooks::SimulateNoPrinter(true, false);
    EXPECT_EQ((Point{0, 0}), Printer::GetPageSize());
    Printer::Setup();
    ASSERT_EQ(3u, TestHooks::MessageBoxLog().size());
    const std::string none =
        "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。\r\n" + folder.Path() +
        "/";
    EXPECT_SJIS_EQ("印刷を開始できませんでした\r\n" + none, TestHooks::MessageBoxLog()[1].text);
    EXPECT_SJIS_EQ(none, TestHooks::MessageBoxLog()[2].text);
    EXPECT_EQ(MessageBoxFlags::Ok | MessageBoxFlags::IconWarning,
              TestHooks::MessageBoxLog()[2].flags);
    TestHooks::Reset();
}

// The files a print wrote for want of a printer are named in one message by the names they were
// written under: their folder, the runs of names that follow one another, and how many; where
// another program's files had taken names before or between them, a word on the numbers. A
// file of another folder by its path; a folder longer than a line on lines of its own. No file,
// nothing to tell.
TEST(Printer, OneMessageNamesTheFilesOfAPrintAsWritten)
{
    const std::string told = "プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n";
    const auto note = [](const char* number) {
        return std::string("\r\n名前の「(") + number +
               ")」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたものです。";
    };
    struct Case {
        std::vector<std::string> files;
        std::string named;  // empty: nothing told
    };
    const std::string d70(70, 'd');
    const Case cases[] = {
        {{}, ""},
        {{"/home/先生/bin/棋譜印刷.pdf"}, "/home/先生/bin/\r\n棋譜印刷.pdf（1ファイル）"},
        {{"/p/棋譜印刷.pdf", "/p/棋譜印刷(2).pdf"},
         "/p/\r\n棋譜印刷.pdf ～ 棋譜印刷(2).pdf（2ファイル）"},
        {{"/p/棋譜印刷(3).pdf", "/p/棋譜印刷(4).pdf", "/p/棋譜印刷(5).pdf", "/p/棋譜印刷(6).pdf",
          "/p/棋譜印刷(7).pdf"},
         "/p/\r\n棋譜印刷(3).pdf ～ 棋譜印刷(7).pdf（5ファイル）" + note("3")},
        {{"/p/棋譜印刷(3).pdf", "/p/棋譜印刷(5).pdf", "/p/棋譜印刷(6).pdf", "/p/棋譜印刷(7).pdf"},
         "/p/\r\n棋譜印刷(3).pdf、棋譜印刷(5).pdf ～ 棋譜印刷(7).pdf（4ファイル）" + note("3")},
        {{"/p/棋譜印刷.pdf", "/p/棋譜印刷(2).pdf", "/p/棋譜印刷(4).pdf"},
         "/p/\r\n棋譜印刷.pdf ～ 棋譜印刷(2).pdf、棋譜印刷(4).pdf（3ファイル）" + note("4")},
        {{"/p/棋譜印刷.pdf", "/q/棋譜印刷.pdf"},
         "/p/\r\n棋譜印刷.pdf、/q/棋譜印刷.pdf（2ファイル）"},
        // A folder longer than a line goes on two, broken after a "/".
        {{"/p/" + d70 + "/棋譜印刷.pdf"}, "/p/\r\n" + d70 + "/\r\n棋譜印刷.pdf（1ファイル）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.size());
        const std::string text = Printer::PdfsText(c.files);
        if (c.named.empty()) {
            EXPECT_TRUE(text.empty());
            continue;
        }
        EXPECT_SJIS_EQ(told + c.named, text);
    }
}

}  // namespace

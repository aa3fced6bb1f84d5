#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "helpviewer/HelpPagePrint.h"
#include "platform/draw/GdiObjects.h"
#include "platform/system/VersionStamp.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

extern char** environ;

// The real program in the program folder, started as the main program starts it: by its
// absolute path, with the help file and the page as two arguments, no shell.
namespace {

std::string BinFolder()
{
    const char* bin = std::getenv("KIYO_BIN_DIR");
    return bin != nullptr ? bin : "../bin";
}

// Runs the program with the arguments (native) and extra environment entries; the exit
// status, or -1 when it could not start, was ended by a signal or did not end within the time.
// With `fileSizeLimit` (bytes) the program runs under that limit of the size of the files it
// writes, the signal of a write past it as the system sets it at first: it ends a program that
// does not ignore it.
int RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& extra,
               int seconds, long long fileSizeLimit = -1)
{
    std::vector<std::string> environment = extra;
    for (char** e = environ; *e != nullptr; ++e) {
        environment.emplace_back(*e);
    }
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        // Between fork and exec only calls that are safe there.
        if (fileSizeLimit >= 0) {
            signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    for (int waited = 0; waited < seconds * 10; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        usleep(100000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

// The absolute path of a file of the program folder, empty when it is not there.
std::string InBinFolder(const std::string& name)
{
    const std::string path = BinFolder() + "/" + name;
    char absolute[4096];
    if (access(path.c_str(), R_OK) != 0 || realpath(path.c_str(), absolute) == nullptr) {
        return std::string();
    }
    return absolute;
}

std::string ProgramPath()
{
    return InBinFolder("Kiyoview");
}

// Runs the program with the arguments after its path and loads the window it drew; false when
// it failed or drew nothing. The picture is kept in the test pictures under the name.
bool PictureOfRun(const std::vector<std::string>& arguments, const std::string& name,
                  GdiBitmap& picture)
{
    testsupport::TempFolder folder;
    const std::string png = folder.Path() + "/kiyoview.png";
    std::vector<std::string> command = {ProgramPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const int status =
        RunProgram(command, {"QT_QPA_PLATFORM=offscreen", "KIYOVIEW_TEST_PNG=" + png}, 60);
    if (status != 0 || !picture.LoadImageFile(png)) {
        return false;
    }
    picture.SavePng(testsupport::PicturePath(name));
    return true;
}

// Dark pixels: the text on the page.
int Ink(const GdiBitmap& picture)
{
    int ink = 0;
    for (Rgb p : picture.Pixels()) {
        ink += RgbRed(p) < 120 && RgbGreen(p) < 120 ? 1 : 0;
    }
    return ink;
}

}  // namespace

TEST(Kiyoview, ShowsThePageItIsStartedOnAndEnds)
{
    ASSERT_FALSE(ProgramPath().empty()) << BinFolder();
    const std::string helpFile = InBinFolder("help/help.txt");
    ASSERT_FALSE(helpFile.empty());
    const std::string page = TextCodec::ToUtf8("Dlog棋譜編集");
    GdiBitmap picture;
    ASSERT_TRUE(PictureOfRun({helpFile, page}, "kiyoview-program.png", picture))
        << "the program drew no window";
    EXPECT_GT(picture.Size().cx, 600);
    // The page shows: plenty of text in the view.
    EXPECT_GT(Ink(picture), 2000);
}

TEST(Kiyoview, StartedAloneShowsTheFirstPageOfTheShippedHelp)
{
    ASSERT_FALSE(ProgramPath().empty()) << BinFolder();
    GdiBitmap alone;
    ASSERT_TRUE(PictureOfRun({}, "kiyoview-alone.png", alone)) << "the program drew no window";
    // The help file's head sizes the window, and its first page fills the view with text.
    EXPECT_GT(alone.Size().cx, 600);
    EXPECT_GT(Ink(alone), 2000);

    // The same file on a page it does not have shows only the one line that says so.
    const std::string helpFile = InBinFolder("help/help.txt");
    ASSERT_FALSE(helpFile.empty());
    GdiBitmap missing;
    ASSERT_TRUE(PictureOfRun({helpFile, "NoSuchPage"}, "kiyoview-no-page.png", missing));
    EXPECT_LT(Ink(missing), Ink(alone) / 4);
}

TEST(Kiyoview, CarriesItsVersion)
{
    VersionNumbers numbers;
    ASSERT_TRUE(VersionStamp::Read(BinFolder() + "/Kiyoview", numbers));
    EXPECT_EQ((VersionNumbers{2, 1, 1, 0}), numbers);
}

// The help print in the real program, without a printer: the page goes to a PDF file; under a
// file-size limit the file cannot reach, the program goes on, says that the page was not
// printed, where and why, and leaves no file cut short.
TEST(Kiyoview, APrintPastTheFileSizeLimitIsToldAndTheProgramGoesOn)
{
    ASSERT_FALSE(ProgramPath().empty()) << BinFolder();
    const std::string helpFile = InBinFolder("help/help.txt");
    ASSERT_FALSE(helpFile.empty());
    constexpr long long kLimit = 4096;
    struct Case {
        const char* what;
        long long limit;
        bool written;
    };
    const Case cases[] = {
        {"no limit", -1, true},
        {"a limit below the file's size", kLimit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const int status = RunProgram(
            {ProgramPath(), helpFile, TextCodec::ToUtf8("Dlog棋譜編集")},
            {"QT_QPA_PLATFORM=offscreen", "KIYOVIEW_TEST_PRINT=" + folder.Path()}, 60, c.limit);
        EXPECT_EQ(0, status) << "the program did not end by itself";
        std::vector<std::string> pdfs;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().extension() == ".pdf") {
                pdfs.push_back(entry.path().filename().string());
                if (c.written) {
                    EXPECT_GT(static_cast<long long>(entry.file_size()), kLimit)
                        << "the limit would not cut the file";
                }
            }
        }
        std::ifstream in(folder.Path() + "/told.txt", std::ios::binary);
        const std::string told{std::istreambuf_iterator<char>(in), {}};
        const std::string where = TextCodec::FromNativePath(folder.Path()) + "/";
        if (c.written) {
            EXPECT_EQ(std::vector<std::string>{TextCodec::ToUtf8("ヘルプの印刷.pdf")}, pdfs);
            EXPECT_SJIS_EQ("プリンタが見つからないため、次のPDFファイルに印刷しました。\r\n" +
                               where + "\r\nヘルプの印刷.pdf（1ファイル）\n",
                           told);
        } else {
            EXPECT_TRUE(pdfs.empty()) << "a PDF file cut short was left";
            EXPECT_SJIS_EQ(std::string(HelpPagePrint::kNotPrintedText) +
                               "\r\n次のフォルダにPDFファイルを書き込めませんでした。\r\n" + where +
                               "\r\nファイルが書き込める大きさの上限を超えます。\n",
                           told);
        }
    }
}

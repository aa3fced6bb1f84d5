#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
// status, or -1 when it could not start or did not end within the time.
int RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& extra,
               int seconds)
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
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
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

}  // namespace

TEST(Kiyoview, ShowsThePageItIsStartedOnAndEnds)
{
    testsupport::TempFolder folder;
    const std::string program = BinFolder() + "/Kiyoview";
    const std::string helpFile = BinFolder() + "/help/help.txt";
    const std::string png = folder.Path() + "/kiyoview.png";
    ASSERT_EQ(0, access(program.c_str(), X_OK)) << program;
    char absolute[4096];
    ASSERT_NE(nullptr, realpath(program.c_str(), absolute));
    char absoluteHelp[4096];
    ASSERT_NE(nullptr, realpath(helpFile.c_str(), absoluteHelp));
    const std::string page = TextCodec::ToUtf8("Dlog棋譜編集");
    int status = RunProgram({absolute, absoluteHelp, page},
                            {"QT_QPA_PLATFORM=offscreen", "KIYOVIEW_TEST_PNG=" + png}, 60);
    EXPECT_EQ(0, status);

    GdiBitmap picture;
    ASSERT_TRUE(picture.LoadImageFile(png)) << "the program drew no window";
    picture.SavePng(testsupport::PicturePath("kiyoview-program.png"));
    EXPECT_GT(picture.Size().cx, 600);
    // The page shows: plenty of text in the view.
    int ink = 0;
    const std::vector<Rgb> pixels = picture.Pixels();
    for (Rgb p : pixels) {
        ink += RgbRed(p) < 120 && RgbGreen(p) < 120 ? 1 : 0;
    }
    EXPECT_GT(ink, 2000);
}

TEST(Kiyoview, CarriesItsVersion)
{
    VersionNumbers numbers;
    ASSERT_TRUE(VersionStamp::Read(BinFolder() + "/Kiyoview", numbers));
    EXPECT_EQ((VersionNumbers{2, 1, 1, 0}), numbers);
}

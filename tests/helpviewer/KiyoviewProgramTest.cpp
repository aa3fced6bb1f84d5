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

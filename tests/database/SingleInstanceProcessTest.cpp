#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProgramFolderCopy.h"
#include "app/shell/AppConfig.h"
#include "database/StartDialog.h"
#include "platform/system/SingleInstance.h"
#include "platform/text/TextCodec.h"

namespace {

// Programs started by the test; whatever still runs at the end is killed.
class Programs {
public:
    ~Programs()
    {
        for (pid_t pid : pids_) {
            Kill(pid);
        }
    }

    pid_t Start(const std::string& program)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        pids_.push_back(pid);
        return pid;
    }

    // The exit status, or -1 when the program still runs after the time.
    static int WaitForExit(pid_t pid, int milliseconds)
    {
        for (int waited = 0; waited <= milliseconds; waited += 20) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            usleep(20 * 1000);
        }
        return -1;
    }

    static void Kill(pid_t pid)
    {
        if (kill(pid, SIGKILL) == 0) {
            waitpid(pid, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> pids_;
};

// True once a program listens at the socket (a socket file left by a killed program refuses).
bool WaitUntilListening(const std::string& path, int milliseconds)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    path.copy(address.sun_path, path.size());
    for (int waited = 0; waited <= milliseconds; waited += 20) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool connected =
            connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        if (connected) {
            return true;
        }
        usleep(20 * 1000);
    }
    return false;
}

}  // namespace

TEST(SingleInstanceProcesses, ASecondStartGivesWayAndAKilledRunIsTakenOver)
{
    ProgramFolderCopy folder;
    const std::string program = folder.Path() + "Kiyorin";
    const std::string title = std::string(AppConfig::kProductTitle) + AppConfig::kMakerSuffix;
    const std::string socket = TextCodec::ToNativePath(
        SingleInstance::SocketPath(StartDialog::InstanceKey(title, folder.Path())));
    Programs programs;

    const pid_t first = programs.Start(program);
    ASSERT_TRUE(WaitUntilListening(socket, 20000)) << "the first start never listened";
    const pid_t second = programs.Start(program);
    EXPECT_EQ(Programs::WaitForExit(second, 20000), 0);
    EXPECT_EQ(Programs::WaitForExit(first, 0), -1) << "the first start must stay";

    // A killed run leaves its socket behind; the next start takes it over and is the one that
    // a later start gives way to.
    Programs::Kill(first);
    ASSERT_FALSE(WaitUntilListening(socket, 0));
    const pid_t third = programs.Start(program);
    ASSERT_TRUE(WaitUntilListening(socket, 20000)) << "the third start never took over";
    const pid_t fourth = programs.Start(program);
    EXPECT_EQ(Programs::WaitForExit(fourth, 20000), 0);
    EXPECT_EQ(Programs::WaitForExit(third, 0), -1) << "the third start must run";
}

// Started as a new user would, headless: the start dialog opens the database window, which
// lays the default collection into the data folder and shows it.
TEST(ProgramProcess, AFirstStartMakesTheDefaultCollection)
{
    ProgramFolderCopy folder;
    const std::string collection = TextCodec::ToNativePath(folder.Path() + "Data/default.ki5");
    const std::string original = TextCodec::ToNativePath(folder.Path() + "def/_default.ki5");
    Programs programs;
    const pid_t program = programs.Start(folder.Path() + "Kiyorin");
    bool made = false;
    for (int waited = 0; waited <= 30000 && !made; waited += 50) {
        made = access(collection.c_str(), F_OK) == 0;
        usleep(50 * 1000);
    }
    ASSERT_TRUE(made) << "no Data/default.ki5 after 30 s";
    EXPECT_EQ(Programs::WaitForExit(program, 0), -1) << "the program must still run";
    struct stat copy {};
    struct stat source {};
    ASSERT_EQ(stat(collection.c_str(), &copy), 0);
    ASSERT_EQ(stat(original.c_str(), &source), 0);
    EXPECT_EQ(copy.st_size, source.st_size);
}

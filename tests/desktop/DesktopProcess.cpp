/*
 * Runs helper programs in process groups of their own and asks an X server for atoms and 32-bit
 * properties. The caller's pid is the only state kept between calls: StartProcess returns it, and
 * HasEnded and EndProcess reap the child and set it to -1. Each X request waits for its reply and
 * frees it.
 */
#include "DesktopProcess.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

pid_t StartProcess(const std::vector<std::string>& args, const std::string& folder, int keepFd)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl, no signal will come, so the child checks that its parent is
    // still the one that forked it.
    if (getppid() != parent || (!folder.empty() && chdir(folder.c_str()) != 0)) {
        _exit(127);
    }
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd) {
            close(fd);
        }
    }
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

bool HasEnded(pid_t& pid)
{
    // 0 means still running; the reaped pid, or -1 for no such child, counts as ended.
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) {
        pid = -1;
    }
    return pid <= 0;
}

void EndProcess(pid_t& pid)
{
    if (HasEnded(pid)) {
        return;
    }
    kill(-pid, SIGTERM);
    // Reaches a child that has not yet run setpgid and so has no group to signal.
    kill(pid, SIGTERM);
    // 200 rounds of 10 ms give it about 2 seconds.
    for (int i = 0; i < 200; ++i) {
        if (HasEnded(pid)) {
            return;
        }
        usleep(10 * 1000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<uint32_t> PropertyValues(xcb_connection_t* c, xcb_window_t window, const char* name,
                                     xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, InternAtom(c, name), type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 16 bytes make 4 values.
        values.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

}  // namespace desktop

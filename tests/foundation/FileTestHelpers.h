#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/files/FileAccessHooks.h"
#include "foundation/files/writing/FolderLock.h"
#include "platform/text/TextCodec.h"

// Raw access to files for the tests of the file layer: bytes exactly as they lie on disk.
namespace filetest {

inline std::string ReadBytes(const std::string& sjisPath)
{
    std::ifstream in(TextCodec::ToNativePath(sjisPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& sjisPath, const std::string& bytes)
{
    std::ofstream out(TextCodec::ToNativePath(sjisPath), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// While it lives, the system refuses to let this process make any file longer than `bytes`
// (a write past it fails as on a full disk, instead of ending the process), so that a test can
// make a write fail half-way. Made with `on` false it changes nothing, for a table whose cases
// set no limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, bool on = true) : on_(on)
    {
        if (!on_) {
            return;
        }
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        if (!on_) {
            return;
        }
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool on_ = true;
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

// While it lives, the file layer meets the refusals the tests' administrator never meets (see
// FileAccessHooks): with `ownerPermissions`, a file opens only as its permissions let its owner
// open it, as for any user but the administrator; and the folder given, when not empty, lies on
// a disk mounted read-only.
class SystemRefusals {
public:
    explicit SystemRefusals(bool ownerPermissions, const std::string& readOnlyDisk = std::string())
    {
        FileAccessHooks::KeepPermissions(ownerPermissions);
        if (!readOnlyDisk.empty()) {
            FileAccessHooks::MountReadOnly(readOnlyDisk);
        }
    }
    ~SystemRefusals() { FileAccessHooks::Reset(); }
    SystemRefusals(const SystemRefusals&) = delete;
    SystemRefusals& operator=(const SystemRefusals&) = delete;
};

// The names of the folder's entries (a native path), sorted.
inline std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A network file system's lock, for FolderLock::SetLockCallForTests (NFS emulates flock by a
// byte-range lock): an exclusive lock only on a file opened for writing, else EBADF.
inline int NetworkFlock(int fd, int operation)
{
    const int flags = fcntl(fd, F_GETFL);
    if ((operation & LOCK_EX) != 0 && flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return flock(fd, operation);
}

// A file system that offers no lock, answering every lock with the error number.
template <int kError>
int NoLocks(int, int)
{
    errno = kError;
    return -1;
}

// The user the tests become to meet the refusals of a user who is not the administrator.
constexpr unsigned kNobody = 65534;

// Runs `work` in a child process as the user nobody (in the group nobody, 65534) and returns
// what it returned; nothing where this process may not become another user (it is not the
// administrator). The child touches only files: no window.
inline std::optional<std::string> AsNobody(const std::function<std::string()>& work)
{
    if (geteuid() != 0) {
        return std::nullopt;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const bool became =
            setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        const std::string told = became ? "+" + work() : "-";
        const bool sent =
            write(pipeFds[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        _exit(sent ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string told;
    char buffer[512];
    ssize_t got = 0;
    while (child > 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        told.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || told.empty() || told[0] != '+') {
        return std::nullopt;
    }
    return told.substr(1);
}

// While it lives, another program holds the lock of the folder (a native path): its lock file,
// as another copy of the program does, or with `folderItself` the folder, as `flock <folder>`
// and the program's earlier versions do. The program is a child process that takes the lock
// and keeps it until Release (or the end of the object).
class FolderLockHeld {
public:
    explicit FolderLockHeld(const std::string& folder, bool folderItself = false)
    {
        int told[2];
        int hold[2];
        if (pipe(told) != 0 || pipe(hold) != 0) {
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            // The program keeps no other descriptor of this process: the end of `hold` it
            // waits on must close when this object lets go.
            for (int fd = 3; fd < 1024; ++fd) {
                if (fd != told[1] && fd != hold[0]) {
                    close(fd);
                }
            }
            const std::string path = folderItself ? folder : folder + "/" + FolderLock::kFileName;
            const int fd = folderItself ? open(path.c_str(), O_RDONLY | O_DIRECTORY)
                                        : open(path.c_str(), O_RDWR | O_CREAT, 0644);
            const char held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'h' : 'n';
            char go = 0;
            const bool ok = write(told[1], &held, 1) == 1 && read(hold[0], &go, 1) >= 0;
            _exit(ok ? 0 : 1);
        }
        close(told[1]);
        close(hold[0]);
        char held = 0;
        ok_ = child_ > 0 && read(told[0], &held, 1) == 1 && held == 'h';
        close(told[0]);
        hold_ = hold[1];
    }
    ~FolderLockHeld() { Release(); }
    FolderLockHeld(const FolderLockHeld&) = delete;
    FolderLockHeld& operator=(const FolderLockHeld&) = delete;

    bool Ok() const { return ok_; }
    // The program lets the lock go and ends.
    void Release()
    {
        if (hold_ >= 0) {
            close(hold_);
        }
        hold_ = -1;
        if (child_ > 0) {
            int status = 0;
            waitpid(child_, &status, 0);
        }
        child_ = -1;
        ok_ = false;
    }

private:
    pid_t child_ = -1;
    int hold_ = -1;
    bool ok_ = false;
};

}  // namespace filetest

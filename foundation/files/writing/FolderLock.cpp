#include "foundation/files/writing/FolderLock.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/text/TextCodec.h"

namespace {

int waitForTests = 0;

// A writer holds the lock for a few milliseconds: this many between two tries.
constexpr long kRetryNanoseconds = 2'000'000;

long long MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

std::string FolderOf(const std::string& nativePath)
{
    const std::string::size_type slash = nativePath.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : nativePath.substr(0, slash);
}

}  // namespace

FolderLock::FolderLock(const std::string& path)
{
    const std::string native = TextCodec::ToNativePath(path);
    const int fd = open(FolderOf(native).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    const int wait = waitForTests > 0 ? waitForTests : kWaitMilliseconds;
    const long long deadline = MonotonicMilliseconds() + wait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failed = errno;
        if (failed == EINTR) {
            continue;
        }
        if (failed != EWOULDBLOCK || MonotonicMilliseconds() >= deadline) {
            error_ = failed;
            close(fd);
            return;
        }
        const timespec pause{0, kRetryNanoseconds};
        nanosleep(&pause, nullptr);
    }
    fd_ = fd;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) {
        close(fd_);  // closing the only descriptor of the folder releases the lock
    }
}

void FolderLock::SetWaitForTests(int milliseconds)
{
    waitForTests = milliseconds;
}

#include "foundation/files/writing/FolderLock.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/NativeFile.h"
#include "foundation/files/writing/NewFileOwner.h"
#include "foundation/files/writing/WriteFailure.h"
#include "platform/system/System.h"
#include "platform/text/TextCodec.h"

namespace {

int waitForTests = 0;
FolderLock::LockCall lockCall = nullptr;

// The outermost lock of each folder this program has taken and not yet let go.
std::vector<FolderLock*>& Outermost()
{
    static std::vector<FolderLock*> locks;
    return locks;
}

// A writer holds the lock for a few milliseconds: this many between two tries.
constexpr long kRetryNanoseconds = 2'000'000;

int Lock(int fd)
{
    int result = 0;
    do {
        result =
            lockCall != nullptr ? lockCall(fd, LOCK_EX | LOCK_NB) : flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Answers of a file system that offers no lock at all.
bool OffersNoLock(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS ||
           error == EINVAL;
}

// A lock file just made: every writer of the folder must be able to open it for writing, so it
// may be written by those who may write the folder (its group, or everyone), in the folder's
// group where the maker may give that, and the folder owner's where the administrator made it.
void ShareLikeFolder(int fd, const std::string& folder, const std::string& lockPath)
{
    struct stat dir {};
    if (stat(folder.c_str(), &dir) != 0) {
        return;
    }
    (void)!fchown(fd, static_cast<uid_t>(-1), dir.st_gid);
    NewFileOwner::TakeFolders(fd, lockPath);
    const mode_t mode = 0644 | (dir.st_mode & S_IWGRP) | (dir.st_mode & S_IWOTH);
    (void)!fchmod(fd, mode);
}

// The folder's lock file opened for writing, made when missing; -1 with the error number.
// A lock file another made that this writer may not open for writing is opened for reading:
// a local file system locks it so, a network one does not (EBADF then).
int OpenLockFile(const std::string& folder, int& error, bool& readOnly)
{
    const std::string path = folder + FolderLock::kFileName;
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
    readOnly = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = open(path.c_str(), kFlags);
        if (fd >= 0) {
            return fd;
        }
        if (errno == EACCES || errno == EPERM) {
            const int denied = errno;
            fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            readOnly = fd >= 0;
            error = fd >= 0 ? 0 : denied;
            return fd;
        }
        if (errno != ENOENT) {
            break;
        }
        fd = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ShareLikeFolder(fd, folder, path);
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
        // Another writer made it meanwhile: it is opened again.
    }
    error = errno;
    return -1;
}

}  // namespace

FolderLock::FolderLock(const std::string& path) : FolderLock(path, WaitMilliseconds()) {}

FolderLock::FolderLock(const std::string& path, int waitMilliseconds)
{
    const std::string native = TextCodec::ToNativePath(path);
    folder_ = NativeFile::FolderOf(native);
    struct stat info {};
    if (native.empty() || stat(folder_.c_str(), &info) != 0) {
        error_ = native.empty() ? ENOENT : errno;
        return;
    }
    if (!S_ISDIR(info.st_mode)) {
        error_ = ENOTDIR;
        return;
    }
    device_ = info.st_dev;
    inode_ = info.st_ino;
    for (FolderLock* other : Outermost()) {
        if (other->device_ == device_ && other->inode_ == inode_) {
            outer_ = other;
            held_ = other->held_;
            error_ = other->error_;
            return;
        }
    }
    Outermost().push_back(this);
    registered_ = true;
    Take(waitMilliseconds);
}

FolderLock::~FolderLock()
{
    if (!registered_) {
        return;
    }
    Release();
    std::vector<FolderLock*>& locks = Outermost();
    locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
}

void FolderLock::Take(int waitMilliseconds)
{
    const uint32_t start = System::TickCount();
    const auto wait = static_cast<uint32_t>(std::max(waitMilliseconds, 0));
    while (!TryOnce() && error_ == EWOULDBLOCK && System::TickCount() - start < wait) {
        const timespec pause{0, kRetryNanoseconds};
        nanosleep(&pause, nullptr);
    }
}

// Closing a descriptor ends the locks taken through it.
void FolderLock::Release()
{
    for (int* fd : {&fd_, &folderFd_}) {
        if (*fd >= 0) {
            close(*fd);
        }
        *fd = -1;
    }
}

// The lock file first, then the folder: every writer takes them in that order. A writer that
// could not have both holds neither.
bool FolderLock::TryOnce()
{
    error_ = 0;
    if (fd_ < 0) {
        fd_ = OpenLockFile(folder_, error_, readOnlyLockFile_);
        if (fd_ < 0) {
            return false;
        }
    }
    int failed = Lock(fd_);
    if (failed != 0) {
        Release();
        held_ = OffersNoLock(failed);
        error_ = held_ ? 0 : failed;
        return held_;
    }
    if (folderFd_ < 0) {
        folderFd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    failed = folderFd_ >= 0 ? Lock(folderFd_) : 0;
    if (failed == EWOULDBLOCK) {
        Release();
        error_ = EWOULDBLOCK;
        return false;
    }
    if (failed != 0 && folderFd_ >= 0) {
        close(folderFd_);  // a folder the system does not lock: the lock file is enough
        folderFd_ = -1;
    }
    held_ = true;
    return true;
}

bool FolderLock::TryAgain()
{
    if (held_ || outer_ != nullptr || error_ != EWOULDBLOCK) {
        return held_;
    }
    return TryOnce();
}

std::string FolderLock::Reason() const
{
    if (held_) {
        return std::string();
    }
    // A lock file opened only for reading is refused a lock by a network file system.
    if (error_ == EBADF && readOnlyLockFile_) {
        return std::string("フォルダのロックファイル（") + kFileName +
               "）がほかのユーザーのもので、開いて書き込む許可がありません。";
    }
    return WriteFailure::Reason(TextCodec::FromNativePath(folder_) + kFileName, error_);
}

void FolderLock::SetWaitForTests(int milliseconds)
{
    waitForTests = milliseconds;
}

void FolderLock::SetLockCallForTests(LockCall call)
{
    lockCall = call;
}

int FolderLock::WaitMilliseconds()
{
    return waitForTests > 0 ? waitForTests : kWaitMilliseconds;
}

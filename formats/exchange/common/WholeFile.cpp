#include "formats/exchange/common/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include <fcntl.h>
#include <unistd.h>

#include "platform/text/TextCodec.h"

namespace {

constexpr size_t kFirstCapacity = 64 * 1024;

}  // namespace

WholeFile::~WholeFile()
{
    if (folderFd_ >= 0) {
        close(folderFd_);
    }
}

// A read that returns less than was asked for has reached the end of a regular file; a folder
// refuses to be read, and a pipe opened without waiting gives nothing.
int WholeFile::Open(const std::string& native)
{
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos || slash + 1 == native.size()) {
        return open(native.c_str(), kFlags);
    }
    const std::string_view folder = std::string_view(native).substr(0, slash + 1);
    if (folderFd_ < 0 || folder != folder_) {
        if (folderFd_ >= 0) {
            close(folderFd_);
        }
        folder_.assign(folder);
        folderFd_ = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folderFd_ < 0) {
            folder_.clear();
            return open(native.c_str(), kFlags);
        }
    }
    const int fd = openat(folderFd_, native.c_str() + slash + 1, kFlags);
    // A folder that was replaced since it was opened is found again by the whole path.
    return fd >= 0 ? fd : open(native.c_str(), kFlags);
}

bool WholeFile::Read(const std::string& path, long limit)
{
    size_ = 0;
    const std::string native = TextCodec::ToNativePath(path);
    const int fd = native.empty() ? -1 : Open(native);
    if (fd < 0) {
        return false;
    }
    const size_t most = limit > 0 ? static_cast<size_t>(limit) : 0;
    bool ok = true;
    for (;;) {
        if (size_ == capacity_ && !Grow()) {
            ok = false;
            break;
        }
        const ssize_t n = read(fd, data_.get() + size_, capacity_ - size_);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n >= 0 && size_ + static_cast<size_t>(n) <= most;
        if (!ok) {
            break;
        }
        size_ += static_cast<size_t>(n);
        if (size_ < capacity_) {
            break;
        }
    }
    close(fd);
    if (!ok) {
        size_ = 0;
    }
    return ok;
}

// Doubles the memory (no bytes are initialised: each is read before it is used).
bool WholeFile::Grow()
{
    const size_t wanted = capacity_ == 0 ? kFirstCapacity : capacity_ * 2;
    std::unique_ptr<char[]> grown(new (std::nothrow) char[wanted]);
    if (!grown) {
        return false;
    }
    std::copy(data_.get(), data_.get() + size_, grown.get());
    data_ = std::move(grown);
    capacity_ = wanted;
    return true;
}

#pragma once

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>

#include "foundation/files/FileAccessHooks.h"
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

}  // namespace filetest

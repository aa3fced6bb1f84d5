/*
 * Answers whether a file access is to be refused, from two settings shared by the whole process: a
 * permission switch and a list of read-only folders. They last until Reset, so one test's settings
 * carry over into the next without it.
 */
#include "foundation/files/FileAccessHooks.h"

#include <cerrno>
#include <vector>

#include <sys/stat.h>

#include "platform/text/TextCodec.h"

namespace {

bool keepPermissions = false;
// Native folders, without a closing "/".
std::vector<std::string> readOnlyDisks;

std::string WithoutClosingSlash(std::string folder)
{
    // The root "/" keeps its slash, as it would otherwise become an empty path.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

void FileAccessHooks::KeepPermissions(bool on)
{
    keepPermissions = on;
}

void FileAccessHooks::MountReadOnly(const std::string& folder)
{
    const std::string native = TextCodec::ToNativePath(folder);
    if (!native.empty()) {
        readOnlyDisks.push_back(WithoutClosingSlash(native));
    }
}

void FileAccessHooks::Reset()
{
    keepPermissions = false;
    readOnlyDisks.clear();
}

bool FileAccessHooks::OnReadOnlyDisk(const std::string& nativePath)
{
    for (const std::string& disk : readOnlyDisks) {
        // The character after the prefix must be a slash: "/mnt/cd" covers "/mnt/cd/a" but not
        // "/mnt/cd2/a". The root already ends in its slash and needs its own case.
        if (nativePath.compare(0, disk.size(), disk) == 0 &&
            (nativePath.size() == disk.size() || nativePath[disk.size()] == '/' || disk == "/")) {
            return true;
        }
    }
    return false;
}

int FileAccessHooks::Refusal(const std::string& nativePath, bool write)
{
    // Tested before stat, so making a file that doesn't exist yet is refused too.
    if (write && OnReadOnlyDisk(nativePath)) {
        return EROFS;
    }
    struct stat info {};
    if (!keepPermissions || stat(nativePath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    return (info.st_mode & (write ? S_IWUSR : S_IRUSR)) == 0 ? EACCES : 0;
}

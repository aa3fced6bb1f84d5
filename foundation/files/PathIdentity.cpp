/*
 * Decides which file a path names by asking the file system. SameFile compares file identities
 * when both paths can be examined and otherwise falls back on comparing the texts from Resolved,
 * which also copes with a file that does not exist yet.
 */
#include "foundation/files/PathIdentity.h"

#include <climits>
#include <cstdlib>

#include <sys/stat.h>

#include "foundation/files/NativeFile.h"
#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

bool RealPath(const std::string& native, std::string& resolved)
{
    // Given a null buffer, realpath allocates the result, which must be freed here; it fails when
    // the path does not exist.
    char* real = realpath(native.c_str(), nullptr);
    if (real == nullptr) {
        return false;
    }
    resolved = real;
    std::free(real);
    return true;
}

bool StatOf(const std::string& path, struct stat& info)
{
    const std::string native = TextCodec::ToNativePath(path);
    return !native.empty() && stat(native.c_str(), &info) == 0;
}

}  // namespace

std::string PathIdentity::Resolved(const std::string& path)
{
    const std::string native = TextCodec::ToNativePath(path);
    if (native.empty()) {
        return path;
    }
    std::string resolved;
    if (RealPath(native, resolved)) {
        return TextCodec::FromNativePath(resolved);
    }
    const size_t slash = native.rfind('/');
    const std::string folder = NativeFile::FolderOf(native);
    // If /link points to /data, a missing "/link/new.txt" resolves to "/data/new.txt".
    if (!RealPath(folder, resolved)) {
        return path;
    }
    const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    // A resolved root already ends in "/", so adding another would give "//name".
    return TextCodec::FromNativePath(resolved + (resolved == "/" ? "" : "/") + name);
}

bool PathIdentity::SameFile(const std::string& a, const std::string& b)
{
    if (StrUtil::IsBlank(a) || StrUtil::IsBlank(b)) {
        return false;
    }
    struct stat first {};
    struct stat second {};
    if (StatOf(a, first) && StatOf(b, second)) {
        // Inode numbers are unique only within one device, so both values must match.
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    return Resolved(a) == Resolved(b);
}

bool PathIdentity::IsFile(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link is judged by its target.
    return StatOf(path, info) && S_ISREG(info.st_mode);
}

/*
 * Hands a file just made to the owner and group of the folder it stands in. Both entry points ask
 * FolderOwner first and change nothing when it says no. A change of owner that fails is ignored,
 * so the file then stays as it was made.
 */
#include "foundation/files/writing/NewFileOwner.h"

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/NativeFile.h"
#include "platform/text/TextCodec.h"

namespace {

// The folder's owner and group, when the writer is the administrator and the folder another
// user's; false otherwise.
bool FolderOwner(const std::string& nativePath, uid_t& owner, gid_t& group)
{
    if (geteuid() != 0) {
        return false;
    }
    struct stat info {};
    if (stat(NativeFile::FolderOf(nativePath).c_str(), &info) != 0 || info.st_uid == 0) {
        return false;
    }
    owner = info.st_uid;
    group = info.st_gid;
    return true;
}

}  // namespace

void NewFileOwner::TakeFolders(int fd, const std::string& nativePath)
{
    uid_t owner = 0;
    gid_t group = 0;
    if (FolderOwner(nativePath, owner, group)) {
        (void)!fchown(fd, owner, group);
    }
}

void NewFileOwner::TakeFolders(const std::string& path)
{
    const std::string native = TextCodec::ToNativePath(path);
    uid_t owner = 0;
    gid_t group = 0;
    // lchown changes a symbolic link itself, not the file it points to.
    if (!native.empty() && FolderOwner(native, owner, group)) {
        (void)!lchown(native.c_str(), owner, group);
    }
}

/*
 * Opens files through stdio after converting the path and asking the access hooks, and splits the
 * folder off a native path.
 */
#include "foundation/files/NativeFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "foundation/files/FileAccessHooks.h"
#include "platform/text/TextCodec.h"

FILE* NativeFile::Open(const std::string& sjisPath, const char* mode)
{
    std::string native = TextCodec::ToNativePath(sjisPath);
    if (native.empty()) {
        return nullptr;
    }
    const bool writes = std::strpbrk(mode, "wa+") != nullptr;
    const bool reads = mode[0] == 'r' || std::strchr(mode, '+') != nullptr;
    // Zero lets the open go on; another value ends up in errno. "r" asks only about reading, "w"
    // only about writing, and "r+" or "w+" about both, writing first.
    int refused = writes ? FileAccessHooks::Refusal(native, true) : 0;
    if (refused == 0 && reads) {
        refused = FileAccessHooks::Refusal(native, false);
    }
    if (refused != 0) {
        errno = refused;
        return nullptr;
    }
    FILE* file = std::fopen(native.c_str(), mode);
    struct stat info {};
    // The check uses the open descriptor, so it judges the very file that was opened.
    if (file != nullptr && (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::string NativeFile::FolderOf(const std::string& nativePath)
{
    const std::string::size_type slash = nativePath.rfind('/');
    return slash == std::string::npos ? std::string("./") : nativePath.substr(0, slash + 1);
}

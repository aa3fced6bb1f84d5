#include "foundation/files/NativeFile.h"

#include <sys/stat.h>

#include "platform/text/TextCodec.h"

FILE* NativeFile::Open(const std::string& sjisPath, const char* mode)
{
    std::string native = TextCodec::ToNativePath(sjisPath);
    if (native.empty()) {
        return nullptr;
    }
    FILE* file = std::fopen(native.c_str(), mode);
    struct stat info {};
    if (file != nullptr && (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

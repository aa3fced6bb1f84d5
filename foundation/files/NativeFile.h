#pragma once

#include <cstdio>
#include <string>

// Opening a file named by a Shift-JIS path with the system's stdio.
class NativeFile {
public:
    // fopen of the path converted for the system; nullptr when the path does not convert, the
    // open fails, or the path names a folder (which stdio would open for reading on this
    // system, with no bytes to give).
    static FILE* Open(const std::string& sjisPath, const char* mode);
    // The folder of a native path, up to and with its last "/" ("./" for a name alone), as the
    // system takes it to open the folder or to name a file beside the path.
    static std::string FolderOf(const std::string& nativePath);
};

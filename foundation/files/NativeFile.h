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
};

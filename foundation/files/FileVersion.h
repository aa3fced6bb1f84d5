#pragma once

#include <string>

// The version numbers of a program file.
class FileVersion {
public:
    std::string path;
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    // Reads the numbers; false, leaving them as they were, when the file has none.
    bool Read();
    // "Ver" + major + "." + minor, and with the flag "." + build + "." + revision.
    std::string Format(bool withBuild) const;
};

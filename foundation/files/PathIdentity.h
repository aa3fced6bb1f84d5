#pragma once

#include <string>

// Which file a path names, whatever way it takes there: through symbolic links, "." and "..",
// doubled separators. File names on this system are case-sensitive, so two paths that differ
// only in case may name two files.
class PathIdentity {
public:
    // The absolute path with every link, "." and ".." resolved. A missing file is resolved
    // through its folder (the name kept as it is); the path as given when not even the folder
    // exists.
    static std::string Resolved(const std::string& path);
    // Whether the two paths name the same file: the same file of the file system when both
    // exist (hard links included), else the same resolved path. False when either is blank.
    static bool SameFile(const std::string& a, const std::string& b);
    // Whether the path names an existing regular file (a link to one included).
    static bool IsFile(const std::string& path);
};

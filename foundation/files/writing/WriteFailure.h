#pragma once

#include <string>

// Why a write of a file failed, in the words of the message that names the file.
class WriteFailure {
public:
    // One sentence ("ディスクの空きが足りません。"). `error` is the system's error number that
    // the call that failed left (open, write, flush, sync, close or rename), taken at once; 0
    // when no call told. Where the number says nothing definite (0, or one that fits more than
    // one cause), the file and its folder as they are now decide: a folder in the file's place,
    // a file made read-only, no folder, a disk mounted read-only or full, a folder closed to the
    // user. A path ending in "/" names a folder: why no file can be made in it. Empty only when
    // nothing tells.
    static std::string Reason(const std::string& path, int error);
};

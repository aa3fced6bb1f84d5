#pragma once

#include <string>

// Test hooks for the refusals the system makes where a test run as the administrator meets
// none: a file its owner may only read (the administrator opens every file), and a disk mounted
// read-only (a test cannot mount one). Only the program's file layer asks them: opening a file
// (NativeFile), the look at whether a file may be replaced and the making of its new version
// (ReplacingFile), and the look at the disk of a failed write (WriteFailure). Nothing is refused
// while none is set.
class FileAccessHooks {
public:
    // While on, a file opens for reading only when its owner may read it, and for writing only
    // when its owner may write it, else the open fails with EACCES: the system's answer to the
    // file's owner when the owner is not the administrator. A folder's permissions are not
    // looked at.
    static void KeepPermissions(bool on);
    // Until Reset, the folder (a Shift-JIS path) and everything under it lie on a disk mounted
    // read-only: opening a file there for writing and making a file there fail with EROFS, and
    // the disk reads as read-only. Several folders may be mounted.
    static void MountReadOnly(const std::string& folder);
    // Nothing refused any more.
    static void Reset();

    // The error number with which the system refuses the file (a native path) to a reader, or
    // to a writer with `write`; 0 when it lets the file be opened so.
    static int Refusal(const std::string& nativePath, bool write);
    // Whether the native path lies on a disk that MountReadOnly mounted.
    static bool OnReadOnlyDisk(const std::string& nativePath);
};

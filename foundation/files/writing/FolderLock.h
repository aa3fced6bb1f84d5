#pragma once

#include <string>

// The lock that a writer of a folder's shared files holds while it reads a file again, changes
// it and puts the new version in the old one's place, so that two programs (or two windows of
// one) that end a game at the same moment write one after the other, each on what the other
// wrote. It is taken on the folder itself: a replacing write renames a new file over the old
// one, and a lock on the old file would go with it.
//
// Every writer that takes it holds it only for the few steps of one write, never across a
// question to the user: the wait for it is bounded, and a writer that could not have it in that
// time is told so (Error) and writes nothing. Readers take no lock: they see the old file or the
// new one whole, as a rename is done in one step. One program never takes the lock of a folder
// twice at once: the second would wait for the first.
class FolderLock {
public:
    // How long a writer waits for the lock by default.
    static constexpr int kWaitMilliseconds = 5000;

    // Takes the lock of the folder that holds the file `path` (a Shift-JIS path), waiting at
    // most the bound.
    explicit FolderLock(const std::string& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return fd_ >= 0; }
    // Why the lock is not held: EWOULDBLOCK when another writer held it for the whole wait, else
    // the system's error number of opening the folder (ENOENT when there is none). 0 when held.
    int Error() const { return error_; }

    // The bound of the wait, for tests that hold the lock themselves; 0 restores the default.
    static void SetWaitForTests(int milliseconds);

private:
    int fd_ = -1;
    int error_ = 0;
};

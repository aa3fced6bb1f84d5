#pragma once

#include <string>

#include <sys/types.h>

// The lock that a writer of a folder's shared files holds while it reads a file again, changes
// it and puts the new version in the old one's place, so that two programs (on one machine or
// on two sharing a network folder) that end a game at the same moment write one after the
// other, each on what the other wrote.
//
// It is an exclusive lock on the folder's lock file, kFileName, opened for writing (made when
// missing): a network file system honours a lock only on a file opened so, and a lock on a
// file the writers replace would go with the old file. While it holds that, the writer also
// takes the lock of the folder itself where the system gives one, so that a program that locks
// the folder (`flock <folder> ...`) keeps the writers waiting too. A file system that offers no
// lock at all is written without one (IsHeld, not IsLocked): a lost result would be worse than
// the rare clash it guards against.
//
// Every writer that takes it holds it only for the few steps of its writes, never across a
// question to the user: the wait for it is bounded, and a writer that could not have it in that
// time is told why (Reason) and writes nothing. Readers take no lock: they see the old file or
// the new one whole, as a rename is done in one step.
//
// A lock of a folder taken while this program already has a FolderLock of that folder shares
// that one's outcome, at once: held, or refused for the same reason without a wait of its own.
// A game's end so waits for the folder once, for all its files. Such a lock must end before the
// one it shares (as a lock made in a narrower scope does).
class FolderLock {
public:
    // How long a writer waits for the lock by default.
    static constexpr int kWaitMilliseconds = 5000;
    // The lock file every writer locks; never a file the program shows or sweeps.
    static constexpr char kFileName[] = ".kiyo-lock";

    // Takes the lock of the folder that holds the file `path` (a Shift-JIS path), waiting at
    // most the bound (`waitMilliseconds`; 0 tries once).
    explicit FolderLock(const std::string& path);
    FolderLock(const std::string& path, int waitMilliseconds);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The writer may go on: the lock is held, or the file system offers no lock.
    bool IsHeld() const { return held_; }
    // The lock is held (false on a file system without locks).
    bool IsLocked() const { return fd_ >= 0 || (outer_ != nullptr && outer_->IsLocked()); }
    // Why the writer may not go on: EWOULDBLOCK when another writer held the lock for the whole
    // wait, EBADF when the lock file may not be opened for writing and the system locks only a
    // file opened so, else the system's error number of opening or making the lock file
    // (ENOENT when the folder is not there, EACCES when it may not be written). 0 when held.
    int Error() const { return error_; }
    // Error in words, one sentence ("ほかのプログラムが…"); empty when held.
    std::string Reason() const;
    // One more try, for a lock another writer held (Error EWOULDBLOCK): true once held. A waiter
    // that shows the user it waits calls it between the pictures it shows.
    bool TryAgain();

    // The bound of the wait, for tests that hold the lock themselves; 0 restores the default.
    static void SetWaitForTests(int milliseconds);
    // The system's lock call (flock(2)'s form), replaced by tests that play a file system
    // locking as a network one does, or one that offers no lock; nullptr restores flock.
    using LockCall = int (*)(int fd, int operation);
    static void SetLockCallForTests(LockCall call);
    static int WaitMilliseconds();

private:
    void Take(int waitMilliseconds);
    bool TryOnce();
    void Release();

    std::string folder_;  // native, with its closing "/"
    dev_t device_ = 0;
    ino_t inode_ = 0;
    FolderLock* outer_ = nullptr;  // the lock of the same folder this one shares
    int fd_ = -1;                  // the lock file, locked
    int folderFd_ = -1;            // the folder, locked where the system lets it be
    bool held_ = false;
    bool registered_ = false;
    bool readOnlyLockFile_ = false;
    int error_ = 0;
};

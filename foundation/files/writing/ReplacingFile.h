#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A new version of a file, written to a temporary file in the same folder and put in the old
// one's place in one step by Commit. Until then the old file stays untouched, and a write that
// fails (or is never committed) leaves it as it was.
//
// The temporary file is named after the file: its name, kTemporaryMark and six letters or
// digits ("go.ki5.kiyo-save-Ab12Cd"). Where that would pass the folder's limit on a name's
// length, the file's name in it is shortened with a hash of the whole name (NameLimit::
// Shortened), so that a file whose name the folder takes can always be replaced, and each
// temporary name still belongs to one file. A save that was killed leaves it behind;
// RemoveLeftovers finds those of one file by that name and removes them, never the file of a save
// still running (it holds a lock on its temporary file as long as it lives). Open sweeps them, so
// every save of a file clears what killed saves of it left.
class ReplacingFile {
public:
    static constexpr char kTemporaryMark[] = ".kiyo-save-";
    // The bytes a temporary name adds to the file's name: the mark and six letters or digits.
    static constexpr size_t kTemporaryEnd = sizeof(kTemporaryMark) - 1 + 6;

    // Whether Open first removes the leftovers of this file. A writer of many new files into
    // one folder (an export) passes None: each sweep reads the whole folder.
    enum class Sweep { Leftovers, None };

    // path: the file to replace, as a Shift-JIS path.
    explicit ReplacingFile(std::string path, Sweep sweep = Sweep::Leftovers);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Removes the leftovers of killed saves of the file (unless made with Sweep::None), then
    // creates the temporary file; false when the folder does not take it, when the file's name
    // is longer than the folder takes (Error is then ENAMETOOLONG, and nothing is made) or when
    // the file is read-only (IsReadOnly): a file the user protected is never replaced (Error is
    // then EACCES, or EROFS for a file on a disk mounted read-only).
    bool Open();
    // Open, then the old file's bytes (none when there is no old file) written and flushed as the
    // start of the new version, for a writer that changes a copy of the file in place through
    // TemporaryPath. False, with nothing left behind, when the copy could not be made whole.
    bool OpenAsCopy();
    bool IsOpen() const { return stream_ != nullptr; }
    // The temporary file's path as a Shift-JIS path, while it is open; empty otherwise. A writer
    // that opens it itself closes it before Commit, which syncs and renames what is on the disk.
    std::string TemporaryPath() const;
    // The binary stream of the temporary file; nullptr before Open.
    FILE* Stream() const { return stream_; }
    // Writes bytes; a failure is remembered and makes Commit fail.
    void Write(const char* data, size_t size);
    // Marks the new version failed; `error` is the system's error number of the call that
    // failed, for a writer that wrote to Stream itself (0 when none told).
    void MarkFailed(int error = 0);
    // Flushes the new version to the disk, gives it the old file's owner (where the writer may
    // give it: the administrator), group and permissions and renames it over the old file. False,
    // with the temporary file removed and the old file unchanged, when anything failed.
    bool Commit();
    // Commit, after marking the new version failed with `error` unless it was all written.
    bool Finish(bool written, int error = 0);
    // Drops the new version; the old file stays.
    void Discard();
    // The system's error number of the first call that failed since Open (creating the
    // temporary file, a write, the flush, the sync, the close or the rename), taken as it
    // failed; 0 when none did or none told. WriteFailure::Reason turns it into words.
    int Error() const { return error_; }

    // The bytes as a new version of the file, written whole or not at all (an existing file
    // then unchanged): Open, Write and Commit. False on failure, with Error's number in
    // `error` when given.
    static bool WriteWhole(const std::string& path, std::string_view bytes, Sweep sweep,
                           int* error = nullptr);

    // Copies the file over the target; the target is replaced only by a whole copy, so a
    // failed copy leaves an existing target unchanged. True on success. When given, `error`
    // receives the system's error number of the write that failed (see Error);
    // 0 when the source could not be read.
    static bool CopyFile(const std::string& source, const std::string& target,
                         int* error = nullptr);
    // Whether the file exists and may not be written: it has no write permission for anyone
    // (the user made it read-only), or none for this program.
    static bool IsReadOnly(const std::string& path);
    // Why IsReadOnly holds, as the error number a write would meet: EACCES for a file made
    // read-only, EROFS for one on a disk mounted read-only; 0 when it does not.
    static int RefusalOf(const std::string& path);
    // The end of a replacing write whose writer made the new version itself, as a whole copy
    // of the file in the same folder that it changed and closed: the copy is synced to the
    // disk, takes the file's owner (where the writer may give it), group and permissions and is
    // renamed over it. False, with the copy removed,
    // the file unchanged and the system's error number in `error` when given, when a step
    // failed.
    static bool PutInPlace(const std::string& copy, const std::string& path, int* error = nullptr);
    // Removes the temporary files that saves of this file left behind, and only those; returns
    // how many were removed.
    static int RemoveLeftovers(const std::string& path);

private:
    std::string path_;
    std::string nativePath_;
    std::string tempPath_;
    Sweep sweep_;
    // Remembers the first failure's error number.
    void Fail(int error);

    FILE* stream_ = nullptr;
    bool failed_ = false;
    int error_ = 0;
};

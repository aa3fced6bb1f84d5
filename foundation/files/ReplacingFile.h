#pragma once

#include <cstdio>
#include <string>

// A new version of a file, written to a temporary file in the same folder and put in the old
// one's place in one step by Commit. Until then the old file stays untouched, and a write that
// fails (or is never committed) leaves it as it was.
//
// The temporary file is named after the file: its name, kTemporaryMark and six letters or
// digits ("go.ki5.kiyo-save-Ab12Cd"). A save that was killed leaves it behind; RemoveLeftovers
// finds those of one file by that name and removes them, never the file of a save still
// running (it holds a lock on its temporary file as long as it lives). Open sweeps them, so
// every save of a file clears what killed saves of it left.
class ReplacingFile {
public:
    static constexpr char kTemporaryMark[] = ".kiyo-save-";

    // Whether Open first removes the leftovers of this file. A writer of many new files into
    // one folder (an export) passes None: each sweep reads the whole folder.
    enum class Sweep { Leftovers, None };

    // path: the file to replace, as a Shift-JIS path.
    explicit ReplacingFile(std::string path, Sweep sweep = Sweep::Leftovers);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Removes the leftovers of killed saves of the file (unless made with Sweep::None), then
    // creates the temporary file; false when the folder does not take it or when the file is
    // read-only (IsReadOnly): a file the user protected is never replaced.
    bool Open();
    bool IsOpen() const { return stream_ != nullptr; }
    // The binary stream of the temporary file; nullptr before Open.
    FILE* Stream() const { return stream_; }
    // Writes bytes; a failure is remembered and makes Commit fail.
    void Write(const char* data, size_t size);
    void MarkFailed() { failed_ = true; }
    // Flushes the new version to the disk and renames it over the old file. False, with the
    // temporary file removed and the old file unchanged, when anything failed.
    bool Commit();
    // Commit, after marking the new version failed unless it was all written.
    bool Finish(bool written);
    // Drops the new version; the old file stays.
    void Discard();

    // Whether the file exists and may not be written: it has no write permission for anyone
    // (the user made it read-only), or none for this program.
    static bool IsReadOnly(const std::string& path);
    // Removes the temporary files that saves of this file left behind, and only those; returns
    // how many were removed.
    static int RemoveLeftovers(const std::string& path);

private:
    std::string nativePath_;
    std::string tempPath_;
    Sweep sweep_;
    FILE* stream_ = nullptr;
    bool failed_ = false;
};

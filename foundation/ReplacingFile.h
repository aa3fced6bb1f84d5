#pragma once

#include <cstdio>
#include <string>

// A new version of a file, written to a temporary file in the same folder and put in the old
// one's place in one step by Commit. Until then the old file stays untouched, and a write that
// fails (or is never committed) leaves it as it was.
class ReplacingFile {
public:
    // path: the file to replace, as a Shift-JIS path.
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false when the folder does not take it.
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

private:
    std::string nativePath_;
    std::string tempPath_;
    FILE* stream_ = nullptr;
    bool failed_ = false;
};

#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "foundation/files/writing/ReplacingFile.h"

class MemoryBlock;

// A file in binary mode that remembers its path. OpenWrite writes a new version beside the
// old file, which replaces it only when Close succeeds.
class BinaryFile {
public:
    explicit BinaryFile(std::string path);
    virtual ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    const std::string& GetPath() const { return path_; }
    bool OpenWrite();
    bool OpenRead();
    bool IsOpen() const { return stream_ != nullptr; }
    // Reads the whole file into the block (freed and reallocated); with addZero a 0 byte
    // follows the file's bytes. False when the file is not open or could not be read whole.
    bool ReadAll(MemoryBlock& block, bool addZero);
    // The bytes read last by ReadAll (without the added zero).
    int GetReadLength() const { return readLength_; }
    // The text's bytes, without a terminating zero.
    void WriteText(const std::string& text);
    void WriteTexts(const std::string& a, const std::string& b, const std::string& c);
    // False when a write failed or the new version could not replace the old file.
    bool Close();

private:
    std::string path_;
    FILE* stream_ = nullptr;
    std::unique_ptr<ReplacingFile> replacing_;
    bool failed_ = false;
    int readLength_ = 0;
};

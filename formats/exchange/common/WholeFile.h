#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The bytes of one whole file, read with as few calls to the system as can be, into memory that
// is kept from one file to the next: an import reads thousands of small files.
class WholeFile {
public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // No game file comes near this.
    static constexpr long kDefaultLimit = 64L * 1024 * 1024;

    // Reads every byte of the file (no line-end translation). False, with no bytes, when it
    // cannot be read (a folder, a missing file) or holds more than the limit.
    bool Read(const std::string& path, long limit = kDefaultLimit);
    // The bytes of the last Read; valid until the next one.
    std::string_view Bytes() const { return std::string_view(data_.get(), size_); }

private:
    bool Grow();
    // The file opened for reading; -1 when it cannot be.
    int Open(const std::string& native);

    std::unique_ptr<char[]> data_;
    size_t capacity_ = 0;
    size_t size_ = 0;
    // The folder of the last file opened, kept open: the files of an import mostly share one
    // folder, and opening each by its name inside it spares the system the walk down the
    // whole path for every file.
    std::string folder_;
    int folderFd_ = -1;
};

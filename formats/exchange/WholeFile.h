#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The bytes of one whole file, read with as few calls to the system as can be, into memory that
// is kept from one file to the next: an import reads thousands of small files.
class WholeFile {
public:
    // No game file comes near this.
    static constexpr long kDefaultLimit = 64L * 1024 * 1024;

    // Reads every byte of the file (no line-end translation). False, with no bytes, when it
    // cannot be read (a folder, a missing file) or holds more than the limit.
    bool Read(const std::string& path, long limit = kDefaultLimit);
    // The bytes of the last Read; valid until the next one.
    std::string_view Bytes() const { return std::string_view(data_.get(), size_); }

private:
    bool Grow();

    std::unique_ptr<char[]> data_;
    size_t capacity_ = 0;
    size_t size_ = 0;
};

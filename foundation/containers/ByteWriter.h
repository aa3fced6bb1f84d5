#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Builds a binary structure in memory (the dialog template made at run time). The bytes go to
// an own buffer that grows as needed, so a write can never run past its end.
class ByteWriter {
public:
    void WriteBytes(const void* source, int n);
    // Little-endian, 2 bytes.
    void WriteWord(uint16_t value);
    // The Shift-JIS text as UTF-16 code units and a final zero unit.
    void WriteWideString(std::string_view sjis);

    const std::vector<uint8_t>& Data() const { return bytes_; }
    // The write cursor: the number of bytes written.
    int Position() const { return static_cast<int>(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
};

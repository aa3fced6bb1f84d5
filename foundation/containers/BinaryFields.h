#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Fixed-position access to the fields of a binary record in a caller's buffer. Positions are
// 1-based byte positions; values are little-endian. Each operation returns the number of bytes
// its field covers, so a reader walks a fixed layout by adding the counts to its position.
// Nothing is read or written outside the buffer: the part of a field that lies outside reads as
// zero bytes and is not written. A buffer given as const is never written.
class BinaryFields {
public:
    BinaryFields(void* data, size_t size)
        : read_(static_cast<const uint8_t*>(data)), write_(static_cast<uint8_t*>(data)), size_(size)
    {
    }
    BinaryFields(const void* data, size_t size)
        : read_(static_cast<const uint8_t*>(data)), size_(size)
    {
    }

    int ReadShort(int position, int16_t& out) const;
    int ReadShort(int position, uint16_t& out) const;
    int ReadLong(int position, int32_t& out) const;
    int ReadLong(int position, uint32_t& out) const;
    int ReadBytes(int position, void* out, int n) const;
    // The n bytes as a text (zero bytes included).
    int ReadBytes(int position, std::string& out, int n) const;
    // A one-byte field that the reader ignores.
    int SkipByte() const { return 1; }

    int WriteShort(int position, uint16_t value);
    int WriteLong(int position, uint32_t value);
    int WriteBytes(int position, const void* source, int n);
    int WriteByte(int position, uint8_t value);
    // The text's bytes without a terminator; returns the text's length.
    int WriteString(int position, std::string_view text);

    size_t Size() const { return size_; }

private:
    uint32_t ReadLittleEndian(int position, int n) const;

    const uint8_t* read_ = nullptr;
    uint8_t* write_ = nullptr;
    size_t size_ = 0;
};

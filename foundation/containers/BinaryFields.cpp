/*
 * Reads and writes little-endian numbers and raw bytes at 1-based positions in a buffer. Each byte
 * is checked by itself: outside the buffer a read gives 0 and a write is dropped. The public
 * functions return the length of the field, not the number of bytes really moved, so a caller can
 * add it to its position.
 */
#include "foundation/containers/BinaryFields.h"

namespace {

bool Inside(int position, int k, size_t size)
{
    // Position 1 with k = 0 is offset 0; 64-bit arithmetic keeps large positions from overflowing
    // int.
    int64_t at = static_cast<int64_t>(position) - 1 + k;
    return at >= 0 && static_cast<uint64_t>(at) < size;
}

}  // namespace

uint32_t BinaryFields::ReadLittleEndian(int position, int n) const
{
    uint32_t value = 0;
    // Goes from the last byte down, so the hex bytes 34 12 give 12 and then 1234. A field cut off
    // by the end of the buffer keeps its low bytes and has zeros above them.
    for (int k = n - 1; k >= 0; --k) {
        uint8_t b = Inside(position, k, size_) ? read_[position - 1 + k] : 0;
        value = (value << 8) | b;
    }
    return value;
}

int BinaryFields::ReadShort(int position, int16_t& out) const
{
    out = static_cast<int16_t>(ReadLittleEndian(position, 2));
    return 2;
}

int BinaryFields::ReadShort(int position, uint16_t& out) const
{
    out = static_cast<uint16_t>(ReadLittleEndian(position, 2));
    return 2;
}

int BinaryFields::ReadLong(int position, int32_t& out) const
{
    out = static_cast<int32_t>(ReadLittleEndian(position, 4));
    return 4;
}

int BinaryFields::ReadLong(int position, uint32_t& out) const
{
    out = ReadLittleEndian(position, 4);
    return 4;
}

int BinaryFields::ReadBytes(int position, void* out, int n) const
{
    uint8_t* target = static_cast<uint8_t*>(out);
    for (int k = 0; k < n; ++k) {
        target[k] = Inside(position, k, size_) ? read_[position - 1 + k] : 0;
    }
    return n > 0 ? n : 0;
}

int BinaryFields::ReadBytes(int position, std::string& out, int n) const
{
    // Sized first because the other overload writes through the raw pointer; n <= 0 leaves an
    // empty text.
    out.assign(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    return ReadBytes(position, out.data(), n);
}

int BinaryFields::WriteShort(int position, uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    return WriteBytes(position, bytes, 2);
}

int BinaryFields::WriteLong(int position, uint32_t value)
{
    // The shifts put the low byte first whatever the machine's byte order: 0x12345678 is stored as
    // 78 56 34 12.
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return WriteBytes(position, bytes, 4);
}

int BinaryFields::WriteBytes(int position, const void* source, int n)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    // With write_ null nothing is stored, yet the length is returned as usual.
    for (int k = 0; k < n && write_ != nullptr; ++k) {
        if (Inside(position, k, size_)) {
            write_[position - 1 + k] = bytes[k];
        }
    }
    return n > 0 ? n : 0;
}

int BinaryFields::WriteByte(int position, uint8_t value)
{
    return WriteBytes(position, &value, 1);
}

int BinaryFields::WriteString(int position, std::string_view text)
{
    return WriteBytes(position, text.data(), static_cast<int>(text.size()));
}

/*
 * Converts the fixed block of an IGD file between its bytes and the array of fields. Unpack and
 * Pack walk the fields in the same order with the widths from FieldWidth, so a width changed there
 * moves the later offsets in both directions.
 */
#include "formats/exchange/igd/IgdRecord.h"

namespace {

// The bytes field i takes in the file.
int FieldWidth(int i)
{
    if (i == 7) {
        return 0;
    }
    return i == 39 || i == 65 ? 1 : 2;
}

}  // namespace

int IgdRecord::Unpack(std::string_view bytes)
{
    size_t pos = 0;
    for (int i = 0; i < kFields; ++i) {
        const auto width = static_cast<size_t>(FieldWidth(i));
        if (pos + width > bytes.size()) {
            break;
        }
        unsigned value = 0;
        // A one-byte field is read without a sign: FF gives 255, not -1.
        if (width >= 1) {
            value = static_cast<unsigned char>(bytes[pos]);
        }
        if (width == 2) {
            value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[pos + 1])) << 8;
        }
        fields[static_cast<size_t>(i)] = static_cast<int16_t>(value);
        pos += width;
    }
    return static_cast<int>(pos);
}

int IgdRecord::Pack(std::string& bytes) const
{
    for (int i = 0; i < kFields; ++i) {
        const int width = FieldWidth(i);
        const auto value = static_cast<uint16_t>(fields[static_cast<size_t>(i)]);
        if (width >= 1) {
            bytes += static_cast<char>(value & 0xFF);
        }
        if (width == 2) {
            bytes += static_cast<char>(value >> 8);
        }
    }
    return kBytes;
}

int IgdRecord::Date() const
{
    // The halves go through uint16_t so that a negative low half cannot overwrite the high one:
    // for 20240315 the low half, 55227, is stored as -10309.
    const uint32_t low = static_cast<uint16_t>(fields[kDate]);
    const uint32_t high = static_cast<uint16_t>(fields[kDate + 1]);
    return static_cast<int32_t>(high << 16 | low);
}

void IgdRecord::SetDate(int yyyymmdd)
{
    const auto value = static_cast<uint32_t>(yyyymmdd);
    fields[kDate] = static_cast<int16_t>(value & 0xFFFF);
    fields[kDate + 1] = static_cast<int16_t>(value >> 16);
}

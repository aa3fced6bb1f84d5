/*
 * Turns the stored bytes of a bitmap into colour values. Width, height and bit count are read from
 * the `info` bytes on each call, so they follow whatever `info` holds at that moment. ColorAt and
 * Pixels first find the stored row of a pixel, then RawValue extracts its bits and PixelDecoder
 * maps them to a colour. A row that would reach past the end of `pixels` comes out black instead
 * of being read.
 */
#include "ui/bitmaps/Dib.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// Little-endian, for at most 4 bytes: it starts at the last byte, so 34 12 (hex) gives 0x1234.
uint32_t ReadLe(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// The stored value of pixel x of a row of pixels of `bits` bits each.
uint32_t RawValue(const uint8_t* row, int x, int bits)
{
    if (bits < 8) {
        const int bitOffset = x * bits;
        // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts by 4
        // and x = 1 by 0; at 1 bit, x = 10 is in byte 1 and shifts by 5.
        const int shift = 8 - bits - bitOffset % 8;
        return (row[bitOffset / 8] >> shift) & ((1u << bits) - 1);
    }
    return ReadLe(row + x * (bits / 8), bits / 8);
}

// Scales a channel of `bits` bits to 0..255.
int Expand(uint32_t value, int bits)
{
    const uint32_t max = (1u << bits) - 1;
    // Adding max / 2 rounds to the nearest value: 16 of 5 bits gives (4080 + 15) / 31 = 132.
    return static_cast<int>((value * 255 + max / 2) / max);
}

// Red goes into the lowest byte and blue into bits 16 to 23, the reverse of the stored
// blue-green-red order.
uint32_t Pack(int red, int green, int blue)
{
    return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue) << 16;
}

// The channel under a contiguous mask, scaled to 0..255.
struct MaskedChannel {
    explicit MaskedChannel(uint32_t mask) : mask(mask)
    {
        // A zero mask has no set bit for the first loop below to stop at.
        if (mask == 0) {
            return;
        }
        while (((mask >> shift) & 1) == 0) {
            ++shift;
        }
        // The limit of 32 keeps the shift valid when the mask reaches the top bit. Mask 0xF800
        // ends with shift 11 and bits 5.
        while (shift + bits < 32 && ((mask >> (shift + bits)) & 1) != 0) {
            ++bits;
        }
    }
    int operator()(uint32_t value) const
    {
        if (mask == 0) {
            return 0;
        }
        // A wide channel keeps its top eight bits, so a 10-bit one drops its lowest two; a
        // narrower one is scaled up.
        return bits >= 8 ? static_cast<int>(((value & mask) >> (shift + bits - 8)) & 0xFF)
                         : Expand((value & mask) >> shift, bits);
    }

    uint32_t mask;
    int shift = 0;
    int bits = 0;
};


// How the stored values of a picture's pixels become colour values: through the palette
// (1, 4 and 8 bits), the bit-field masks, 5-5-5 (16 bits) or blue-green-red (24 and 32 bits).
class PixelDecoder {
public:
    explicit PixelDecoder(const Dib& dib)
        : bits_(dib.BitCount()),
          fields_(bits_ >= 16 && dib.masks[0] != 0),
          red_(dib.masks[0]),
          green_(dib.masks[1]),
          blue_(dib.masks[2])
    {
        if (bits_ > 8) {
            return;
        }
        // Entries start right behind the 40-byte header, four bytes each. The bounds check lets
        // `info` hold fewer entries than the bit count allows.
        for (int i = 0; i < (1 << bits_); ++i) {
            const size_t at = static_cast<size_t>(Dib::kInfoHeaderSize + 4 * i);
            if (at + 4 <= dib.info.size()) {
                const uint8_t* q = dib.info.data() + at;  // blue, green, red, reserved
                palette_[static_cast<size_t>(i)] = Pack(q[2], q[1], q[0]);
            }
        }
    }

    uint32_t operator()(uint32_t v) const
    {
        if (fields_) {
            return Pack(red_(v), green_(v), blue_(v));
        }
        switch (bits_) {
            case 1:
            case 4:
            case 8:
                return palette_[v & 0xFF];
            case 16:  // 5-5-5, the layout of uncompressed 16-bit files
                return Pack(Expand((v >> 10) & 31, 5), Expand((v >> 5) & 31, 5), Expand(v & 31, 5));
            default:  // 24 and 32 bits: blue, green, red (, unused)
                return Pack((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        }
    }

private:
    int bits_;
    bool fields_;
    MaskedChannel red_;
    MaskedChannel green_;
    MaskedChannel blue_;
    std::array<uint32_t, 256> palette_{};  // black past the stored palette
};

}  // namespace

void Dib::Release()
{
    info.clear();
    pixels.clear();
    fileHeader.fill(0);
    masks.fill(0);
}

uint32_t Dib::InfoField(int offset) const
{
    if (offset + 4 > static_cast<int>(info.size())) {
        return 0;
    }
    return ReadLe(info.data() + offset, 4);
}

int Dib::Width() const
{
    return static_cast<int32_t>(InfoField(4));
}

int Dib::Height() const
{
    return static_cast<int32_t>(InfoField(8));
}

int Dib::BitCount() const
{
    // The field is two bytes at offset 14, so InfoField, which reads four, would mix in the bytes
    // behind it.
    return info.size() >= 16 ? static_cast<int>(ReadLe(info.data() + 14, 2)) : 0;
}

int Dib::Compression() const
{
    return static_cast<int>(InfoField(16));
}

int Dib::RowSize() const
{
    // The product is taken in 64 bits, as width times bit count may not fit an int.
    const int64_t bits = static_cast<int64_t>(Width()) * BitCount();
    // Rounds up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
    return static_cast<int>((bits + 31) / 32 * 4);
}

Color Dib::ColorAt(int x, int y) const
{
    Color c;  // black
    const int w = Width();
    const int h = std::abs(Height());
    if (IsEmpty() || x < 0 || y < 0 || x >= w || y >= h) {
        return c;
    }
    // A positive height means the bottom row is stored first: with height 10, y = 0 is stored row
    // 9.
    const int storedRow = Height() > 0 ? h - 1 - y : y;
    const int64_t start = static_cast<int64_t>(storedRow) * RowSize();
    if (start + RowSize() > static_cast<int64_t>(pixels.size())) {
        return c;
    }
    // Builds a decoder, palette included, for this one pixel; Pixels shares one decoder across the
    // picture and suits whole-picture reads better.
    c.value = PixelDecoder(*this)(RawValue(pixels.data() + start, x, BitCount()));
    return c;
}

std::vector<uint32_t> Dib::Pixels() const
{
    const int w = Width();
    const int h = std::abs(Height());
    if (IsEmpty() || w <= 0 || h <= 0) {
        return {};
    }
    const PixelDecoder decode(*this);
    const int bits = BitCount();
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0);  // black where rows are missing
    const int64_t rowSize = RowSize();
    for (int y = 0; y < h; ++y) {
        const int storedRow = Height() > 0 ? h - 1 - y : y;
        const int64_t start = storedRow * rowSize;
        if (start + rowSize > static_cast<int64_t>(pixels.size())) {
            continue;
        }
        uint32_t* row = out.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            row[x] = decode(RawValue(pixels.data() + start, x, bits));
        }
    }
    return out;
}

#include "ui/bitmaps/Dib.h"

#include <cstdlib>
#include <vector>

namespace {

uint32_t ReadLe(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

Color MakeColor(int red, int green, int blue)
{
    Color c;
    c.Set(red, green, blue);
    return c;
}

// Scales a channel of `bits` bits to 0..255.
int Expand(uint32_t value, int bits)
{
    const uint32_t max = (1u << bits) - 1;
    return static_cast<int>((value * 255 + max / 2) / max);
}

uint32_t Pack(int red, int green, int blue)
{
    return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue) << 16;
}

// The channel under a contiguous mask, scaled to 0..255.
struct MaskedChannel {
    explicit MaskedChannel(uint32_t mask) : mask(mask)
    {
        if (mask == 0) {
            return;
        }
        while (((mask >> shift) & 1) == 0) {
            ++shift;
        }
        while (shift + bits < 32 && ((mask >> (shift + bits)) & 1) != 0) {
            ++bits;
        }
    }
    int operator()(uint32_t value) const
    {
        if (mask == 0) {
            return 0;
        }
        return bits >= 8 ? static_cast<int>(((value & mask) >> (shift + bits - 8)) & 0xFF)
                         : Expand((value & mask) >> shift, bits);
    }

    uint32_t mask;
    int shift = 0;
    int bits = 0;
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
    return info.size() >= 16 ? static_cast<int>(ReadLe(info.data() + 14, 2)) : 0;
}

int Dib::Compression() const
{
    return static_cast<int>(InfoField(16));
}

int Dib::RowSize() const
{
    const int64_t bits = static_cast<int64_t>(Width()) * BitCount();
    return static_cast<int>((bits + 31) / 32 * 4);
}

Color Dib::PaletteColor(int index) const
{
    const int offset = kInfoHeaderSize + 4 * index;
    if (index < 0 || offset + 4 > static_cast<int>(info.size())) {
        return MakeColor(0, 0, 0);
    }
    const uint8_t* q = info.data() + offset;  // blue, green, red, reserved
    return MakeColor(q[2], q[1], q[0]);
}

uint32_t Dib::RawPixel(const uint8_t* row, int x) const
{
    const int bits = BitCount();
    if (bits < 8) {
        const int bitOffset = x * bits;
        const int shift = 8 - bits - bitOffset % 8;
        return (row[bitOffset / 8] >> shift) & ((1u << bits) - 1);
    }
    return ReadLe(row + x * (bits / 8), bits / 8);
}

Color Dib::ColorAt(int x, int y) const
{
    const int w = Width();
    const int h = std::abs(Height());
    if (IsEmpty() || x < 0 || y < 0 || x >= w || y >= h) {
        return MakeColor(0, 0, 0);
    }
    const int storedRow = Height() > 0 ? h - 1 - y : y;
    const int64_t start = static_cast<int64_t>(storedRow) * RowSize();
    if (start + RowSize() > static_cast<int64_t>(pixels.size())) {
        return MakeColor(0, 0, 0);
    }
    const uint32_t v = RawPixel(pixels.data() + start, x);
    if (BitCount() >= 16 && masks[0] != 0) {
        return MakeColor(MaskedChannel(masks[0])(v), MaskedChannel(masks[1])(v),
                         MaskedChannel(masks[2])(v));
    }
    switch (BitCount()) {
        case 1:
        case 4:
        case 8:
            return PaletteColor(static_cast<int>(v));
        case 16:  // 5-5-5, the layout of uncompressed 16-bit files
            return MakeColor(Expand((v >> 10) & 31, 5), Expand((v >> 5) & 31, 5),
                             Expand(v & 31, 5));
        default:  // 24 and 32 bits: blue, green, red (, unused)
            return MakeColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
}

std::vector<uint32_t> Dib::Pixels() const
{
    const int w = Width();
    const int h = std::abs(Height());
    if (IsEmpty() || w <= 0 || h <= 0) {
        return {};
    }
    uint32_t palette[256] = {};
    if (BitCount() <= 8) {
        for (int i = 0; i < (1 << BitCount()); ++i) {
            palette[i] = PaletteColor(i).value;
        }
    }
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0);  // black where rows are missing
    const int64_t rowSize = RowSize();
    for (int y = 0; y < h; ++y) {
        const int storedRow = Height() > 0 ? h - 1 - y : y;
        const int64_t start = storedRow * rowSize;
        if (start + rowSize <= static_cast<int64_t>(pixels.size())) {
            DecodeRow(pixels.data() + start, palette, out.data() + static_cast<size_t>(y) * w);
        }
    }
    return out;
}

void Dib::DecodeRow(const uint8_t* row, const uint32_t* palette, uint32_t* out) const
{
    const int w = Width();
    const int bits = BitCount();
    const int bytes = bits / 8;
    if (bits >= 16 && masks[0] != 0) {
        const MaskedChannel red(masks[0]);
        const MaskedChannel green(masks[1]);
        const MaskedChannel blue(masks[2]);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = ReadLe(row + x * bytes, bytes);
            out[x] = Pack(red(v), green(v), blue(v));
        }
        return;
    }
    switch (bits) {
        case 1:
        case 4:
        case 8:
            for (int x = 0; x < w; ++x) {
                out[x] = palette[RawPixel(row, x)];
            }
            return;
        case 16:  // 5-5-5
            for (int x = 0; x < w; ++x) {
                const uint32_t v = ReadLe(row + 2 * x, 2);
                out[x] =
                    Pack(Expand((v >> 10) & 31, 5), Expand((v >> 5) & 31, 5), Expand(v & 31, 5));
            }
            return;
        default:  // 24 and 32 bits: blue, green, red (, unused)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = row + x * bytes;
                out[x] = Pack(p[2], p[1], p[0]);
            }
            return;
    }
}

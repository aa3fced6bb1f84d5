#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/values/Color.h"

// A device-independent bitmap as read from a .bmp file: the 40-byte information header with
// room for the palette behind it, the 14-byte file header, and the pixel bytes as stored.
class Dib {
public:
    static constexpr int kFileHeaderSize = 14;
    static constexpr int kInfoHeaderSize = 40;

    std::vector<uint8_t> info;  // empty when there is no picture
    std::array<uint8_t, kFileHeaderSize> fileHeader{};
    std::vector<uint8_t> pixels;
    // Red, green and blue masks of a 16- or 32-bit picture with bit-field compression; all 0
    // for the plain layouts (5-5-5 and blue-green-red).
    std::array<uint32_t, 3> masks{};

    virtual ~Dib() = default;

    bool IsEmpty() const { return info.empty(); }
    void Release();

    int Width() const;
    int Height() const;  // as stored: negative for a picture stored top row first
    int BitCount() const;
    int Compression() const;
    // Bytes per stored row (rows are padded to 4 bytes).
    int RowSize() const;

    // The colour of pixel (x, y) counted from the top-left corner; black outside the picture.
    Color ColorAt(int x, int y) const;
    // The colour values of every pixel, top row first, Width() a row: ColorAt of each pixel.
    // Empty without a picture.
    std::vector<uint32_t> Pixels() const;

private:
    uint32_t InfoField(int offset) const;
};

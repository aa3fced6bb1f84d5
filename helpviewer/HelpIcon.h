#pragma once

#include <cstddef>
#include <cstdint>

class GdiBitmap;

// The help viewer's icon, in two sizes of 16 colours. The pictures are drawn by
// scripts/make_help_icon.py, which writes HelpIconData.cpp.
class HelpIcon {
public:
    static constexpr int kLarge = 32;
    static constexpr int kSmall = 16;

    // One picture as a device-independent bitmap: the information header with its palette, and
    // the rows of pixels.
    struct Image {
        const uint8_t* info;
        size_t infoSize;
        const uint8_t* bits;
        size_t bitsSize;
    };

    // The picture of the size (kLarge or kSmall); false for another size.
    static bool Load(int size, GdiBitmap& picture);

private:
    static const Image kLargeImage;
    static const Image kSmallImage;
};

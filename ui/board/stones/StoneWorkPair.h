#pragma once

#include <cstdint>

#include "ui/bitmaps/DoubleBuffer.h"

// The black and the white stone prepared for one drawing, each a mask (white where the board
// shows through, black where the stone is) and an image (black where the board shows through).
struct StoneWorkPair {
    DoubleBuffer black;  // first the mask, second the image
    DoubleBuffer white;
    // The cell size the pair was last selected for.
    int requestedSize = 0;
    // The side in pixels of the stones now in the pair.
    int stoneSize = 0;
    // The board type the pair was last prepared for.
    int boardType = 0;
    // The pair was last prepared for a printed page; its images were filled around the
    // stones for one.
    uint8_t printing = 0;
    uint8_t filled = 0;

    OffscreenBitmap& BlackMask() { return black.first; }
    OffscreenBitmap& BlackImage() { return black.second; }
    OffscreenBitmap& WhiteMask() { return white.first; }
    OffscreenBitmap& WhiteImage() { return white.second; }
    const OffscreenBitmap& BlackMask() const { return black.first; }
    const OffscreenBitmap& BlackImage() const { return black.second; }
    const OffscreenBitmap& WhiteMask() const { return white.first; }
    const OffscreenBitmap& WhiteImage() const { return white.second; }

    // The side of the square bitmaps (0 before they exist).
    int Capacity() const;
};

#pragma once

#include <cstdint>

class PropertyList;

// What a printed record diagram shows and how: one record owned by the database window, edited
// in place by the print preview and kept in the settings file.
struct PrintSettings {
    static constexpr int kNoSplit = 1;
    static constexpr int kEvery50 = 2;
    static constexpr int kEvery100 = 3;
    static constexpr int kAbsoluteNumbers = 1;
    static constexpr int kRelativeNumbers = 2;
    static constexpr int kMaskMethod = 1;
    static constexpr int kCopyMethod = 2;
    static constexpr int kPixelMethod = 3;
    static constexpr int kDefaultZoom = 100;
    static constexpr int kSmallestZoom = 10;
    static constexpr int kLargestZoom = 400;

    uint8_t background = 1;
    uint8_t coordinates = 1;
    uint8_t moveNumbers = 1;
    uint8_t bitmapStones = 1;
    int split = kNoSplit;
    int numbering = kAbsoluteNumbers;
    int method = kCopyMethod;
    int zoom = kDefaultZoom;  // percent

    void SetDefaults() { *this = PrintSettings(); }
    // Reads (`read`; a missing key leaves its field) or writes the eight keys. A zoom read
    // outside 10..400 becomes 100.
    void Exchange(PropertyList& list, bool read);
    // The zoom, or 100 when it lies outside 10..400: a figure of no size or a vast one.
    int ValidZoom() const;
};

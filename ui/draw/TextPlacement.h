#pragma once

#include <cstdint>

// Where text goes in its box. A code of 0 leaves that part unset.
struct TextPlacement {
    // direction
    static constexpr int kHorizontal = 1;  // 0 is horizontal too
    static constexpr int kVertical = 2;    // one character per row, columns right to left
    // mode (horizontal text only)
    static constexpr int kOneLine = 0;
    static constexpr int kNarrowed = 1;
    static constexpr int kWrapped = 2;
    static constexpr int kAutomatic = 3;
    // vertical and horizontal alignment
    static constexpr int kTop = 1;
    static constexpr int kLeft = 1;
    static constexpr int kCentre = 2;
    static constexpr int kBottom = 3;
    static constexpr int kRight = 3;

    uint8_t enabled = 0;
    int32_t direction = 0;
    int32_t mode = 0;
    int32_t vertical = 0;
    int32_t horizontal = 0;

    void Clear();
    // Enabled with every code unset: one line, top-left.
    void Enable();
    // Enabled, horizontal, wrapped, centred both ways.
    void SetCentred();
    // Sets the three codes; enabled and direction stay.
    void Set(int vertical, int horizontal, int mode);
    // Takes the other's codes for the ones unset here; a disabled other changes nothing.
    void MergeMissing(const TextPlacement& other);
};

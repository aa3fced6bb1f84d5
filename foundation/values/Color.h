#pragma once

#include <compare>
#include <cstdint>

// A colour as the drawing code stores it: 0x00BBGGRR (red in the low byte).
struct Color {
    uint32_t value = 0;

    auto operator<=>(const Color&) const = default;

    // Packs the low 8 bits of each channel.
    void Set(int red, int green, int blue);
    // The window system's button-face colour (SystemColors::ButtonFace).
    void SetButtonFace();

    int Red() const { return static_cast<int>(value & 0xFF); }
    int Green() const { return static_cast<int>((value >> 8) & 0xFF); }
    int Blue() const { return static_cast<int>((value >> 16) & 0xFF); }

    // Adds signed deltas, each channel clamped to 0..255.
    void AddClamped(int dr, int dg, int db);
    // Each channel becomes old * (1 - t) + new * t, cut toward zero and clamped to 0..255.
    void BlendToward(int red, int green, int blue, double t);
    // A new colour whose channels are this + (other - this) * t, cut toward zero.
    Color Interpolate(const Color& other, double t) const;
};

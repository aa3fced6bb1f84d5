#pragma once

#include <cstdint>

#include "foundation/values/Color.h"

// How an area is hatched or filled by a brush.
struct BrushStyle {
    static constexpr int kSolid = 0;
    static constexpr int kLattice = 1;         // hand-drawn diagonal lines, hatch = spacing
    static constexpr int kPixelDiagonals = 2;  // hand-drawn dotted diagonals, hatch = period
    static constexpr int kHatch = 11;          // a hatch brush of the platform, hatch = hatch style

    uint8_t enabled = 0;
    uint8_t visible = 0;
    int32_t kind = kSolid;
    int32_t hatch = 0;
    Color color;
    double spare = 0.0;

    BrushStyle();

    void Clear();
    void SetDefaults();
    bool Equals(const BrushStyle& other) const;
};

#pragma once

#include <cstdint>

#include "foundation/values/Color.h"

// A plain background fill.
struct FillStyle {
    uint8_t enabled = 0;
    uint8_t visible = 0;
    Color color;
    double spare = 0.0;

    FillStyle();

    void Clear();
    // Enabled and visible in the button-face colour.
    void SetDefaults();
    bool Equals(const FillStyle& other) const;
};

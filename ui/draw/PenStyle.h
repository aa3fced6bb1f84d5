#pragma once

#include <cstdint>

#include "foundation/containers/IntArray.h"
#include "foundation/values/Color.h"

// How a line looks. Carries no drawing object: PenSelector makes the pen from it.
struct PenStyle {
    static constexpr int kNone = 0;
    static constexpr int kSolid = 1;
    static constexpr int kDotted = 2;
    static constexpr int kDashed = 3;
    static constexpr int kSystemStyle = 11;  // sub-style is a pen style number of the platform
    static constexpr int kPattern = 12;      // sub-style picks one of the dash patterns 1..8
    static constexpr int kOwnDashes = 19;    // the dash array below, at most 6 entries
    static constexpr int kMaxDashes = 6;

    uint8_t enabled = 0;  // the part is in use
    uint8_t visible = 0;  // the part is drawn; an invisible pen draws nothing
    int32_t kind = kNone;
    int32_t subStyle = 0;
    IntArray dashes;     // pixel lengths of dash, gap, dash, ...
    double width = 0.0;  // pixels; truncated toward zero when the pen is made
    Color color;
    double spare = 0.0;  // read by no drawing; copied and compared only

    PenStyle();

    void Clear();
    // Enabled, visible, solid, width 0, black; sub-style, dashes and spare keep their values.
    void SetDefaults();
    // Compares everything but the dash arrays.
    bool Equals(const PenStyle& other) const;
    void ClearDashes();
    void FreeDashes();
};

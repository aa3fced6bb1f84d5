#pragma once

#include "model/rules/StoneColor.h"

// Prisoners: the stones each side has captured.
struct CaptureCount {
    int byBlack = 0;
    int byWhite = 0;

    bool operator==(const CaptureCount&) const = default;

    void Clear() { *this = CaptureCount(); }
    // Adds to the counter of the capturing colour; any other colour changes nothing.
    void Add(int colour, int n)
    {
        if (colour == StoneColor::kBlack) {
            byBlack += n;
        } else if (colour == StoneColor::kWhite) {
            byWhite += n;
        }
    }
};

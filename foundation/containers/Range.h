/*
 * Inclusive integer interval: Set stores the ends as given, and a reversed pair contains nothing
 * until Normalize swaps it.
 */
#pragma once

#include <compare>
#include <cstdint>

// An inclusive range of integers.
struct Range {
    int32_t min = 0;
    int32_t max = 0;

    auto operator<=>(const Range&) const = default;

    void Set(int lo, int hi)
    {
        min = lo;
        max = hi;
    }
    void SetSingle(int v) { min = max = v; }
    bool Contains(int v) const { return min <= v && v <= max; }
    void Normalize()
    {
        if (max < min) {
            int32_t t = min;
            min = max;
            max = t;
        }
    }
    // Both ends count, so 3 to 7 has length 5.
    int Length() const { return max - min + 1; }
};

#pragma once

#include <cstdint>

#include "foundation/containers/OneBasedList.h"

struct IntPair {
    int32_t first = 0;
    int32_t second = 0;

    bool operator==(const IntPair&) const = default;
};

// Pairs of integers in insertion order (1-based, default pair outside 1..n).
class IntPairList : public OneBasedList<IntPair> {
public:
    // Appends {first, second} and returns the new pair.
    IntPair& AddPair(int first, int second);
    // Index of the first pair whose first value equals the argument; 0 when none.
    int IndexOf(int first) const;
};

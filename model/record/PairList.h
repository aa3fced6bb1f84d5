#pragma once

#include "foundation/containers/OneBasedList.h"

struct IntPair {
    int first = 0;
    int second = 0;

    bool operator==(const IntPair&) const = default;
};

// A 1-based list of integer pairs with the default pair (0, 0).
class PairList : public OneBasedList<IntPair> {
public:
    // Appends (0, 0) pairs up to n, or drops the pairs after the n-th.
    void SetCount(int n) { Items().resize(n > 0 ? static_cast<size_t>(n) : 0); }
};

#pragma once

#include <cstdint>
#include <utility>

#include "foundation/containers/OneBasedList.h"

// A sorted map from integers to integers, kept as a 1-based list of pairs with unique keys in
// ascending order; the default pair is returned for indices outside 1..n.
class IntMap {
public:
    struct Pair {
        int32_t key = 0;
        int32_t value = 0;

        bool operator==(const Pair&) const = default;
    };

    int GetCount() const { return pairs_.GetCount(); }
    const Pair& Get(int i) const { return pairs_[i]; }
    Pair& At(int i) { return pairs_[i]; }
    void Clear() { pairs_.Clear(); }

    // Inserts the pair before the first greater key and returns its index; a key already
    // present keeps its value and its index is returned.
    int Set(int key, int value);
    const Pair& Find(int key) const;
    int IndexOf(int key) const;
    void Remove(int key);
    // From the start index (0 = before the first pair), steps over the following pairs while
    // their key is at most the given key; returns the last index reached.
    int LastAtMostFrom(int key, int start) const;
    // Scanning from index n down to 1, the first index whose key is at most the given key.
    int LastAtMostBefore(int key, int n) const;
    // (first index with key >= a, last index with key <= b); (0, 0) when no key lies in a..b.
    std::pair<int, int> IndexRange(int a, int b) const;

private:
    OneBasedList<Pair> pairs_;
};

#pragma once

#include <vector>

#include "foundation/containers/IntArray.h"

// A stable radix sort of integer keys that leaves the keys in place and produces the order:
// Order(i) is the index of the key that comes i-th. Equal keys keep their earlier order in
// both directions. Usage: Resize(n), write Key(1..n), Sort, walk Order(1..n).
class IntSorter {
public:
    bool ascending = true;

    // n keys (values undefined until written) and the order 1..n.
    void Resize(int n);
    int GetCount() const { return keys_.GetCount(); }
    int& Key(int i) { return keys_[i]; }
    int Order(int i) const { return order_[i]; }
    IntArray& Keys() { return keys_; }
    const IntArray& GetOrder() const { return order_; }

    // Sorts by the keys, starting from the current order (made 1..n when it is empty).
    void Sort();

private:
    void SortPass(long long lowPower);

    IntArray keys_;
    IntArray order_;
    IntArray work_;
    std::vector<unsigned char> slots_;  // the slot of every key in the current pass
    int count_[201] = {};
};

#pragma once

#include <string>
#include <vector>

#include "foundation/containers/IntArray.h"
#include "foundation/text/StringArray.h"

// A stable radix sort of text keys by their bytes (unsigned), that leaves the keys in place and
// produces the order: Order(i) is the index of the key that comes i-th. A key that is the
// beginning of another sorts before it when ascending and after it when descending; equal keys
// keep their earlier order in both directions. Usage as IntSorter.
class StringSorter {
public:
    bool ascending = true;

    // n empty keys and the order 1..n.
    void Resize(int n);
    int GetCount() const { return keys_.GetCount(); }
    std::string& Key(int i) { return keys_[i]; }
    int Order(int i) const { return order_[i]; }
    StringArray& Keys() { return keys_; }
    const IntArray& GetOrder() const { return order_; }

    // Sorts by the keys, starting from the current order (made 1..n when it is empty).
    void Sort();

private:
    struct Range {
        int start = 0;  // 0-based, inclusive
        int end = 0;    // 0-based, inclusive
        int depth = 0;  // 1-based byte position compared in this range
    };

    int BucketOf(int keyIndex, int depth) const;
    void SortRange(const Range& range, std::vector<Range>& pending);
    void SortSmallRange(const Range& range);
    bool Precedes(int a, int b, int depth) const;

    StringArray keys_;
    IntArray order_;
    IntArray work_;
    IntArray bucketSizes_;
    std::vector<unsigned short> buckets_;  // the bucket of work[i] in the current range
    int count_[257] = {};
};

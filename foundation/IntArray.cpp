#include "foundation/IntArray.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "foundation/Random.h"

bool IntArray::Equals(const IntArray& other) const
{
    return Items() == other.Items();
}

void IntArray::Fill(int value)
{
    for (int& e : *this) {
        e = value;
    }
}

void IntArray::FillSequence()
{
    for (int i = 1; i <= GetCount(); ++i) {
        At(i) = i;
    }
}

namespace {

// The values 1..n not drawn yet, with the r-th of them found and taken out in one walk: one bit
// per value in 64-bit words, and a complete binary tree of the words' counts in heap order (its
// upper levels, which every walk passes, stay together in the cache).
class DrawPool {
public:
    explicit DrawPool(int n) : words_((n + 63) / 64, ~uint64_t{0})
    {
        if (n % 64 != 0) {
            words_.back() = (uint64_t{1} << (n % 64)) - 1;
        }
        while (leaves_ < static_cast<int>(words_.size())) {
            leaves_ *= 2;
        }
        counts_.assign(2 * static_cast<size_t>(leaves_), 0);
        for (size_t w = 0; w < words_.size(); ++w) {
            counts_[leaves_ + w] = std::popcount(words_[w]);
        }
        for (int node = leaves_ - 1; node >= 1; --node) {
            counts_[node] = counts_[2 * node] + counts_[2 * node + 1];
        }
    }

    // The r-th smallest value left (1-based), taken out of the pool.
    int Take(int r)
    {
        int node = 1;
        while (node < leaves_) {
            --counts_[node];
            const int leftCount = counts_[2 * node];
            const bool right = leftCount < r;
            r -= right ? leftCount : 0;
            node = 2 * node + (right ? 1 : 0);
        }
        --counts_[node];
        const int word = node - leaves_;
        uint64_t bits = words_[word];
        int bit = 0;
        for (int byte = 0; byte < 8; ++byte, bit += 8) {
            const int inByte = std::popcount(bits >> bit & 0xFF);
            if (inByte >= r) {
                break;
            }
            r -= inByte;
        }
        for (;; ++bit) {
            if ((bits >> bit & 1) != 0 && --r == 0) {
                break;
            }
        }
        words_[word] = bits & ~(uint64_t{1} << bit);
        return word * 64 + bit + 1;
    }

private:
    std::vector<uint64_t> words_;
    int leaves_ = 1;
    std::vector<int> counts_;
};

}  // namespace

void IntArray::Shuffle(int n)
{
    if (n == 0) {
        n = GetCount();
    }
    Assign(n, 0);
    if (n <= 0) {
        return;
    }
    // Each draw picks the r-th value left in 1..n, exactly as from an ascending list that loses
    // each drawn value, without moving a list for every draw.
    DrawPool pool(n);
    for (int i = 1; i <= n; ++i) {
        At(i) = pool.Take(Random::OneTo(n - i + 1));
    }
}

void IntArray::RaiseTo(int minimum)
{
    for (int& e : *this) {
        if (e < minimum) {
            e = minimum;
        }
    }
}

void IntArray::ScaleToTotal(int total)
{
    if (IsEmpty()) {
        return;
    }
    int64_t sum = 0;
    for (int e : *this) {
        sum += e;
    }
    if (sum == 0) {
        // Nothing to scale by: share the total out evenly instead of dividing by zero.
        Fill(total / GetCount());
        At(1) += total - Sum();
        return;
    }
    double q = static_cast<double>(total) / static_cast<double>(sum);
    for (int& e : *this) {
        e = static_cast<int>(q * e + 0.5);
    }
    At(IndexOfMax()) += total - Sum();
}

void IntArray::InsertSorted(int value)
{
    if (Find(value) != 0) {
        return;
    }
    int at = FindFirstGreater(value);
    if (at == 0) {
        Add(value);
    } else {
        InsertAt(at, value);
    }
}

int IntArray::Sum() const
{
    int sum = 0;
    for (int e : *this) {
        sum += e;
    }
    return sum;
}

int& IntArray::MaxElement()
{
    return At(IndexOfMax());
}

int IntArray::IndexOfMax() const
{
    int best = 0;
    for (int i = 1; i <= GetCount(); ++i) {
        if (best == 0 || Get(i) > Get(best)) {
            best = i;
        }
    }
    return best;
}

int IntArray::Find(int value) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i) == value) {
            return i;
        }
    }
    return 0;
}

int IntArray::FindLastAtLeast(int value) const
{
    for (int i = GetCount(); i >= 1; --i) {
        if (Get(i) >= value) {
            return i;
        }
    }
    return 0;
}

int IntArray::FindFirstGreater(int value) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i) > value) {
            return i;
        }
    }
    return 0;
}

/*
 * Fills, shuffles, rescales and searches a list of integers addressed from 1. The searches scan
 * linearly and answer 0 for "none", an index that the base list accepts, so results can be passed
 * on without a check.
 */
#include "foundation/containers/IntArray.h"

#include <cstdint>
#include <utility>

#include "foundation/containers/Random.h"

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

void IntArray::Shuffle(int n)
{
    if (n == 0) {
        n = GetCount();
    }
    Assign(n, 0);
    FillSequence();
    for (int i = 1; i < n; ++i) {
        ShuffleStep(i);
    }
}

void IntArray::ShuffleStep(int i)
{
    // Counts the elements i..n: with 5 elements and i = 4, left is 2 and the swap partner is index
    // 4 or 5.
    const int left = GetCount() - i + 1;
    if (i < 1 || left < 2) {
        return;
    }
    std::swap(At(i), At(i - 1 + Random::OneTo(left)));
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
    // 64 bits wide, so that adding up many large elements does not overflow before the scale
    // factor is formed.
    int64_t sum = 0;
    for (int e : *this) {
        sum += e;
    }
    if (sum == 0) {
        // Nothing to scale by: share the total out evenly instead of dividing by zero.
        Fill(total / GetCount());
        // Integer division drops the remainder: a total of 10 over four elements fills in 2 each,
        // and the first then gets the missing 2 and becomes 4.
        At(1) += total - Sum();
        return;
    }
    double q = static_cast<double>(total) / static_cast<double>(sum);
    for (int& e : *this) {
        e = static_cast<int>(q * e + 0.5);
    }
    // Scaling 1, 1, 1 to 10 rounds each to 3, which sums to 9; the first largest takes the missing
    // 1, giving 4, 3, 3.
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
    // On an empty list the index is 0, so the reference is to the scratch element and a write
    // through it is forgotten.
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

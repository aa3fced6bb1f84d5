#include "foundation/containers/IntSorter.h"

#include <cstdlib>

namespace {

int DigitCountOf(long long magnitude)
{
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

void IntSorter::Resize(int n)
{
    keys_.Assign(n, 0);
    order_.Clear();
    for (int i = 1; i <= n; ++i) {
        order_.Add(i);
    }
}

void IntSorter::Sort()
{
    const int n = keys_.GetCount();
    if (order_.GetCount() == 0) {
        for (int i = 1; i <= n; ++i) {
            order_.Add(i);
        }
    }
    // The passes must cover the key with the most digits, which for negative keys is not the
    // largest by value; the magnitudes and powers are 64-bit, since 10^10 does not fit 32 bits.
    long long largest = 0;
    for (int key : keys_.Items()) {
        long long magnitude = std::llabs(static_cast<long long>(key));
        largest = magnitude > largest ? magnitude : largest;
    }
    int digits = DigitCountOf(largest);
    digits += digits % 2;
    long long lowPower = 1;
    for (int p = 2; p <= digits; p += 2) {
        SortPass(lowPower);
        lowPower *= 100;
    }
}

void IntSorter::SortPass(long long lowPower)
{
    // One stable counting pass on the two decimal digits above lowPower. The pair keeps the
    // key's sign (truncating division), so negative keys fall in the slots below 100.
    std::vector<int>& order = order_.Items();
    const std::vector<int>& keys = keys_.Items();
    std::vector<int>& work = work_.Items();
    work = order;
    const int sign = ascending ? 1 : -1;
    const long long highPower = lowPower * 100;
    slots_.resize(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        int pair = static_cast<int>((static_cast<long long>(keys[k]) % highPower) / lowPower);
        slots_[k] = static_cast<unsigned char>(100 + sign * pair);
    }
    for (int& c : count_) {
        c = 0;
    }
    for (int index : work) {
        ++count_[slots_[index - 1]];
    }
    for (int slot = 1; slot <= 200; ++slot) {
        count_[slot] += count_[slot - 1];
    }
    for (int index : work) {
        order[count_[slots_[index - 1] - 1]++] = index;
    }
}

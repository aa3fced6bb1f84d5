#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

// Helpers of the sorter tests, for IntSorter and StringSorter alike.
namespace sortertest {

// The 1-based order the sorter gives for the keys.
template <typename Sorter, typename Key>
std::vector<int> SortedOrder(const std::vector<Key>& keys, bool ascending)
{
    Sorter sorter;
    sorter.ascending = ascending;
    sorter.Resize(static_cast<int>(keys.size()));
    for (int i = 1; i <= sorter.GetCount(); ++i) {
        sorter.Key(i) = keys[i - 1];
    }
    sorter.Sort();
    return sorter.GetOrder().Items();
}

// The order a stable comparison sort gives: what the radix sorts must reproduce exactly.
template <typename Key>
std::vector<int> ReferenceOrder(const std::vector<Key>& keys, bool ascending)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ascending ? keys[a - 1] < keys[b - 1] : keys[a - 1] > keys[b - 1];
    });
    return order;
}

}  // namespace sortertest

/*
 * Sorts the node indexes by parent key into two parallel arrays, then answers a child lookup by
 * binary search in the first and a slice of the second.
 */
#include "model/record/NodeChildIndex.h"

#include <algorithm>
#include <numeric>

#include "model/record/NodeList.h"

NodeChildIndex::NodeChildIndex(const NodeList& nodes)
{
    const int count = nodes.GetCount();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 1);
    // Stability keeps siblings in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&nodes](int a, int b) { return nodes[a].key < nodes[b].key; });
    keys_.reserve(count);
    indexes_.reserve(count);
    for (int index : order) {
        keys_.push_back(nodes[index].key);
        indexes_.push_back(index);
    }
}

std::span<const int> NodeChildIndex::ChildrenOf(int key) const
{
    auto range = std::equal_range(keys_.begin(), keys_.end(), key);
    // The span views indexes_, so it must not outlive this object; a key without children gives an
    // empty one.
    size_t first = static_cast<size_t>(range.first - keys_.begin());
    size_t count = static_cast<size_t>(range.second - range.first);
    return std::span<const int>(indexes_).subspan(first, count);
}

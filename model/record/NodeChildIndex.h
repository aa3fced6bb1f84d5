#pragma once

#include <span>
#include <utility>
#include <vector>

class NodeList;

// The nodes of a list grouped by the key they hang from, each group in list order: answers
// "which nodes hang from this key" in logarithmic time for walks over a whole tree. It is a
// snapshot: rebuild it after the list changes.
class NodeChildIndex {
public:
    explicit NodeChildIndex(const NodeList& nodes);

    // The 1-based indexes of the nodes whose key is the given key, in list order.
    std::span<const int> ChildrenOf(int key) const;

private:
    std::vector<int> keys_;     // ascending, one per node
    std::vector<int> indexes_;  // the node index of each entry of keys_
};

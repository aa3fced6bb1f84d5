#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/IntArray.h"
#include "model/record/RareList.h"
#include "model/record/VariationNode.h"

// The variation nodes (or the main-line annotations) of one record: a 1-based list with a
// default node for indexes outside 1..n. Node i has the key 1000 + i; its "key" member is its
// parent's key. The list order is not the tree order: a child may stand before its parent.
// Every walk along parent links is bounded, so damaged links (a node that is its own parent, a
// cycle of parents) cannot hang it.
class NodeList {
public:
    int GetCount() const { return nodes_.GetCount(); }
    bool IsEmpty() const { return nodes_.IsEmpty(); }
    const VariationNode& operator[](int i) const { return nodes_[i]; }
    VariationNode& operator[](int i) { return nodes_[i]; }
    void Add(const VariationNode& node) { nodes_.Add(node); }
    void RemoveAt(int i) { nodes_.RemoveAt(i); }
    void Clear() { nodes_.Clear(); }
    const std::vector<VariationNode>& Items() const { return nodes_.Items(); }

    // Before the first node whose key is greater; equal keys keep their order.
    void InsertOrdered(const VariationNode& node);
    // Index of the first node whose key equals the key; 0 when none.
    int FindByKey(int key) const;
    int ChildCount(int key) const;
    // Appends the indexes of the nodes hanging from the key, in list order; returns how many.
    int CollectByKey(IntArray& indexes, int key) const;
    // Appends the keys (1000 + index) of the nodes hanging from the key, in list order.
    void Children(IntArray& keys, int key) const;
    // The keys of every node below the key (children, their children, ...), ascending.
    void CollectSubtree(IntArray& keys, int key) const;

    // Every key on the same side of 1000 as a and not below a grows by d.
    void ShiftKeys(int a, int d);
    void ReplaceKey(int oldKey, int newKey);
    void ClearPositionEvaluations();
    // Annotation list: removes the keys a..b and moves later keys down by b - a + 1. Nothing
    // for a > 1000 or an empty range.
    void RemoveMainLineRange(int a, int b);

    // Flags (one element per node; made so when its size differs) every node that descends
    // from a position in a..b or from an already flagged node. For a node range the nodes a..b
    // themselves are the caller's to flag. Returns the node count.
    int CollectDescendants(IntArray& flags, int a, int b) const;
    // Removes the flagged nodes and renumbers the rest; the flags become the renumbering (0 for
    // a removed node, else the node's new key). Main-line parent keys above b move down by
    // b - a + 1 (pass a range above 1000 when no main-line range goes).
    void RemoveNodes(IntArray& flags, int a, int b);
    // Appends the keys of the nodes below the key that have no child, in list order.
    void CollectLeaves(IntArray& keys, int key) const;
    // The number of nodes below a node key, or hanging (at any depth) from a main-line key.
    int DescendantCount(int key) const;

    // The main-line move number a variation hangs from (at most 500 steps up).
    int RootMove(int key) const;
    int PreviousBranch(int key) const;
    int NextBranch(int start, int lastMainLineKey) const;
    // From index max(key - 1000, 1) on, the key of the first node without a child; 0 when none.
    int NextLeaf(int key) const;
    // From the index on, the index of the first childless node without position evaluation.
    int NextUnevaluatedLeaf(int index) const;
    // The index of the node with the smallest key k, a < k < 1000 (the first of equal ones).
    int FirstAfterMove(int a) const;
    // From the index on, the first node whose comment contains the text (bytes); 0 when none.
    int FindText(const std::string& text, int index) const;

    // One key-less field per node, in list order; the empty text for an empty list.
    std::string Save() const;
    // Empties the list and reads the nodes of a saved list.
    void Load(std::string_view text);

private:
    // For every node index, whether some node hangs from it.
    std::vector<bool> NodesWithChildren() const;

    RareList<VariationNode> nodes_;
};

/*
 * Queries and edits a tree of variation nodes held as a flat list, where a node's position gives
 * its own key and its key member names its parent. Inserting or removing a node therefore changes
 * the own keys of the nodes after it; RemoveNodes rewrites the parent links to match, while
 * InsertOrdered leaves them alone. The subtree queries share CollectDescendants, which marks nodes
 * in a flag array; RemoveNodes takes such an array and turns it into a map from old index to new
 * key.
 */
#include "model/record/NodeList.h"

#include <algorithm>
#include <deque>

#include "foundation/text/TaggedFields.h"
#include "model/record/NodeChildIndex.h"
#include "model/record/VariationNodeNumber.h"

namespace {

// Ends a walk up a cycle of parents. It also cuts off a longer chain, and RootMove then returns
// the node key it has reached.
constexpr int kMaxRootSteps = 500;
// One budget for the whole walk, counting steps inside a variation and steps along the main line
// alike.
constexpr int kMaxBranchSteps = 501;

}  // namespace

void NodeList::InsertOrdered(const VariationNode& node)
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (nodes_[i].key > node.key) {
            nodes_.InsertAt(i, node);
            return;
        }
    }
    nodes_.Add(node);
}

int NodeList::FindByKey(int key) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (nodes_[i].key == key) {
            return i;
        }
    }
    return 0;
}

int NodeList::ChildCount(int key) const
{
    int count = 0;
    for (const VariationNode& node : nodes_) {
        count += node.key == key ? 1 : 0;
    }
    return count;
}

// Adds to whatever the array already holds, so the result counts the new entries and not the
// length of the array.
int NodeList::CollectByKey(IntArray& indexes, int key) const
{
    int found = 0;
    for (int i = 1; i <= GetCount(); ++i) {
        if (nodes_[i].key == key) {
            indexes.Add(i);
            ++found;
        }
    }
    return found;
}

void NodeList::Children(IntArray& keys, int key) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (nodes_[i].key == key) {
            keys.Add(VariationNodeNumber(i));
        }
    }
}

void NodeList::CollectSubtree(IntArray& keys, int key) const
{
    IntArray flags;
    CollectDescendants(flags, key, key);
    for (int i = 1; i <= GetCount(); ++i) {
        // A cycle of parents can lead the walk back to the key itself, which does not count as its
        // own descendant.
        if (flags[i] != 0 && VariationNodeNumber(i) != key) {
            keys.Add(VariationNodeNumber(i));
        }
    }
}

// Moves links and not nodes: with a = 50 and d = 2, a node hanging from 60 hangs from 62
// afterwards, while one hanging from 1060 is untouched.
void NodeList::ShiftKeys(int a, int d)
{
    for (VariationNode& node : nodes_) {
        if (SameKeySide(node.key, a) && node.key >= a) {
            node.key += d;
        }
    }
}

// Rehangs all children of one position on another; they join the children newKey already has.
void NodeList::ReplaceKey(int oldKey, int newKey)
{
    for (VariationNode& node : nodes_) {
        if (node.key == oldKey) {
            node.key = newKey;
        }
    }
}

void NodeList::ClearPositionEvaluations()
{
    for (VariationNode& node : nodes_) {
        node.positionEvaluation = 0;
    }
}

void NodeList::RemoveMainLineRange(int a, int b)
{
    if (IsNodeKey(a) || a > b) {
        return;
    }
    // Walks backwards so that a removal does not move the entries still to be checked.
    for (int i = GetCount(); i >= 1; --i) {
        if (nodes_[i].key >= a && nodes_[i].key <= b) {
            nodes_.RemoveAt(i);
        }
    }
    // With a = 10 and b = 12 the later keys drop by 3, so 13 becomes 10 and closes the gap.
    for (VariationNode& node : nodes_) {
        if (!IsNodeKey(node.key) && node.key > b) {
            node.key -= b - a + 1;
        }
    }
}

int NodeList::CollectDescendants(IntArray& flags, int a, int b) const
{
    const int count = GetCount();
    // Flags of another size are reset to zeros, which discards the starting nodes set in them; an
    // empty array thus starts the walk from the range alone.
    if (flags.GetCount() != count) {
        flags.Assign(count, 0);
    }
    // A breadth-first walk from the range and the nodes flagged already; each node is flagged
    // once, so the walk ends whatever the order of the list and whatever cycles it holds.
    NodeChildIndex children(*this);
    std::deque<int> pending;
    for (int i = 1; i <= count; ++i) {
        if (flags[i] != 0) {
            pending.push_back(VariationNodeNumber(i));
        }
    }
    // Takes the direct children of the range. With a = b = 30 and nodes whose keys are 30, 1001
    // and 12, node 1 is flagged here, the walk below reaches node 2 through 1001, and node 3 stays
    // 0.
    for (int i = 1; i <= count; ++i) {
        if (flags[i] == 0 && nodes_[i].key >= a && nodes_[i].key <= b) {
            flags[i] = 1;
            pending.push_back(VariationNodeNumber(i));
        }
    }
    while (!pending.empty()) {
        int key = pending.front();
        pending.pop_front();
        for (int child : children.ChildrenOf(key)) {
            if (flags[child] == 0) {
                flags[child] = 1;
                pending.push_back(VariationNodeNumber(child));
            }
        }
    }
    return count;
}

void NodeList::RemoveNodes(IntArray& flags, int a, int b)
{
    const int count = GetCount();
    if (flags.GetCount() != count) {
        flags.Assign(count, 0);
    }
    int removed = 0;
    // Turns the flags into new keys before anything is removed: flags 0, 1, 0, 0, 1 become 1001,
    // 0, 1002, 1003, 0. The full map must exist first because a parent may stand after its child.
    for (int i = 1; i <= count; ++i) {
        if (flags[i] != 0) {
            ++removed;
            flags[i] = 0;
        } else {
            flags[i] = VariationNodeNumber(i - removed);
        }
    }
    const int shift = b >= a ? b - a + 1 : 0;
    // Going from the end keeps the lower indexes valid, so flags[i] still belongs to nodes_[i]
    // after removals.
    for (int i = count; i >= 1; --i) {
        VariationNode& node = nodes_[i];
        if (flags[i] == 0) {
            nodes_.RemoveAt(i);
        } else if (IsNodeKey(node.key)) {
            int parent = NodeIndexOfKey(node.key);
            // A link to a node that does not exist stays as it was: it names no node either way.
            if (parent >= 1 && parent <= count) {
                // A surviving child of a removed parent gets the key 0, so callers flag whole
                // subtrees, as CollectDescendants does, to keep links intact.
                node.key = flags[parent];
            }
        } else if (node.key > b) {
            node.key -= shift;
        }
    }
}

std::vector<bool> NodeList::NodesWithChildren() const
{
    // One element more than there are nodes, so that the 1-based index can be used directly; entry
    // 0 stands for no node.
    std::vector<bool> hasChild(GetCount() + 1, false);
    for (const VariationNode& node : nodes_) {
        int parent = NodeIndexOfKey(node.key);
        if (IsNodeKey(node.key) && parent <= GetCount()) {
            hasChild[parent] = true;
        }
    }
    return hasChild;
}

// The key itself is not reported when it is a leaf, since the walk flags only nodes reached
// through a parent link.
void NodeList::CollectLeaves(IntArray& keys, int key) const
{
    IntArray flags;
    CollectDescendants(flags, key, key);
    std::vector<bool> hasChild = NodesWithChildren();
    for (int i = 1; i <= GetCount(); ++i) {
        if (flags[i] != 0 && !hasChild[i]) {
            keys.Add(VariationNodeNumber(i));
        }
    }
}

int NodeList::DescendantCount(int key) const
{
    IntArray flags;
    CollectDescendants(flags, key, key);
    int count = 0;
    for (int i = 1; i <= GetCount(); ++i) {
        if (flags[i] != 0 && VariationNodeNumber(i) != key) {
            ++count;
        }
    }
    return count;
}

// Follows parent links until the key is no node key: if node 3 hangs from 1001 and node 1 from 42,
// then 1003 leads to 1001 and on to 42. A main-line key is returned unchanged.
int NodeList::RootMove(int key) const
{
    for (int step = 0; step < kMaxRootSteps && IsNodeKey(key); ++step) {
        key = nodes_[NodeIndexOfKey(key)].key;
    }
    return key;
}

// Climbs parent links inside a variation and steps back one move at a time on the main line,
// testing each position it arrives at but not the start. Getting the same key back means that no
// branch was found.
int NodeList::PreviousBranch(int key) const
{
    int k = key;
    for (int step = 0; step < kMaxBranchSteps; ++step) {
        if (IsNodeKey(k)) {
            k = nodes_[NodeIndexOfKey(k)].key;
            // A main-line position that a variation hangs from is a branch point as it is;
            // inside a variation a node needs two children to be one.
            int needed = IsNodeKey(k) ? 2 : 1;
            if (ChildCount(k) >= needed) {
                return k;
            }
        } else if (k >= 2) {
            --k;
            if (ChildCount(k) >= 1) {
                return k;
            }
        } else {
            break;
        }
    }
    return key;
}

// Moves forward to the next position with a choice; on the main line one hanging variation is
// enough, inside a variation two children are needed. The start itself is not tested, so repeated
// calls advance, and the start comes back when the walk ends without a branch.
int NodeList::NextBranch(int start, int lastMainLineKey) const
{
    int k = start;
    for (int step = 1; step <= kMaxBranchSteps; ++step) {
        if (!IsNodeKey(k)) {
            if (step > 1 && ChildCount(k) >= 1) {
                return k;
            }
            if (k < lastMainLineKey) {
                ++k;
                continue;
            }
            // A child is found here only on the first step, with the start at or past the last
            // main-line key, because later steps return above as soon as the key has a child. The
            // walk then enters the first variation hanging there.
            int first = FindByKey(k);
            if (first == 0) {
                break;
            }
            k = VariationNodeNumber(first);
            continue;
        }
        int children = ChildCount(k);
        if (step > 1 && children >= 2) {
            return k;
        }
        // A leaf ends the line, and a start node with several children offers no single way on.
        if (children != 1) {
            break;
        }
        k = VariationNodeNumber(FindByKey(k));
    }
    return start;
}

// The key's own node is tested too, and a main-line key searches from the first node.
int NodeList::NextLeaf(int key) const
{
    std::vector<bool> hasChild = NodesWithChildren();
    for (int i = std::max(NodeIndexOfKey(key), 1); i <= GetCount(); ++i) {
        if (!hasChild[i]) {
            return VariationNodeNumber(i);
        }
    }
    return 0;
}

// Returns an index, unlike NextLeaf, which returns a key. The given index is tested as well, so a
// caller that goes on after a hit passes the hit plus one.
int NodeList::NextUnevaluatedLeaf(int index) const
{
    std::vector<bool> hasChild = NodesWithChildren();
    for (int i = std::max(index, 1); i <= GetCount(); ++i) {
        if (!hasChild[i] && nodes_[i].positionEvaluation == 0) {
            return i;
        }
    }
    return 0;
}

int NodeList::FirstAfterMove(int a) const
{
    int best = 0;
    for (int i = 1; i <= GetCount(); ++i) {
        int key = nodes_[i].key;
        // The list may be in any key order, so all nodes are compared; the strict comparison keeps
        // the first of equal keys.
        if (a < key && key < kLastMainLineKey && (best == 0 || key < nodes_[best].key)) {
            best = i;
        }
    }
    return best;
}

int NodeList::FindText(const std::string& text, int index) const
{
    for (int i = std::max(index, 1); i <= GetCount(); ++i) {
        if (nodes_[i].comment.find(text) != std::string::npos) {
            return i;
        }
    }
    return 0;
}

std::string NodeList::Save() const
{
    TaggedFields writer;
    for (const VariationNode& node : nodes_) {
        writer.PutText(node.Save());
    }
    return writer.TakeBuffer();
}

void NodeList::Load(std::string_view text)
{
    nodes_.Clear();
    TaggedFields reader(text);
    // Counted first, so that the list is made once at its size.
    size_t count = 0;
    for (TaggedFields counter(text); counter.HasMore(); counter.NextView()) {
        ++count;
    }
    // Reserve does nothing for a count of zero, so loading an empty list does not allocate one.
    nodes_.Reserve(count);
    while (reader.HasMore()) {
        VariationNode node;
        node.Load(reader.NextView());
        nodes_.Add(std::move(node));
    }
}

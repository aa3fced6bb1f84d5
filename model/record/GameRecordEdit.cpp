#include <algorithm>

#include "model/record/GameRecord.h"
#include "model/record/VariationNodeNumber.h"

namespace {

// Removes the annotations keyed first..last without moving any other key.
void RemoveAnnotations(NodeList& annotations, int first, int last)
{
    for (int i = annotations.GetCount(); i >= 1; --i) {
        if (annotations[i].key >= first && annotations[i].key <= last) {
            annotations.RemoveAt(i);
        }
    }
}

// Moves every main-line key above `after` down by d.
void ShiftMainLineAbove(NodeList& nodes, int after, int d)
{
    for (int i = 1; i <= nodes.GetCount(); ++i) {
        int& key = nodes[i].key;
        if (!IsNodeKey(key) && key > after) {
            key -= d;
        }
    }
}

}  // namespace

void GameRecord::DeleteFrom(int key)
{
    if (IsNodeKey(key)) {
        DeleteRange(key, key);
    } else {
        DeleteRange(key, mainLine.Count());
    }
}

void GameRecord::DeleteRange(int first, int last)
{
    if (first > last) {
        return;
    }
    if (IsNodeKey(first)) {
        DeleteNodeRange(first, last);
    } else {
        DeleteMainLineRange(first, std::min(last, kLastMainLineKey));
    }
}

void GameRecord::DeleteNodeRange(int first, int last)
{
    IntArray flags;
    flags.Assign(variations.GetCount(), 0);
    for (int key = first; key <= last && NodeIndexOfKey(key) <= variations.GetCount(); ++key) {
        flags[NodeIndexOfKey(key)] = 1;
    }
    variations.CollectDescendants(flags, first, last);
    variations.RemoveNodes(flags, first, last);
    diagrams.DeleteAnchoredTo(flags);
}

// Positions first..last go with their annotations, diagrams and variations. Later keys move
// down by the number of moves actually deleted, so that every position keeps its annotation:
// deleting at the start position (key 0), or past the end of the main line, moves no key.
void GameRecord::DeleteMainLineRange(int first, int last)
{
    const int firstMove = std::max(first, 1);
    const int lastMove = std::min(last, mainLine.Count());
    const int deleted = std::max(lastMove - firstMove + 1, 0);
    if (deleted > 0) {
        mainLine.DeleteRange(firstMove, lastMove);
    }

    RemoveAnnotations(annotations, first, last);
    ShiftMainLineAbove(annotations, last, deleted);

    diagrams.RemoveAnchoredIn(first, last);
    for (int i = 1; i <= diagrams.GetCount(); ++i) {
        int& anchor = diagrams[i].anchor;
        if (!IsNodeKey(anchor) && anchor > last) {
            anchor -= deleted;
        }
    }

    IntArray flags;
    variations.CollectDescendants(flags, first, last);
    // The node list moves main-line parents above its b down by b - a + 1.
    variations.RemoveNodes(flags, last - deleted + 1, last);
    diagrams.DeleteAnchoredTo(flags);
}

int GameRecord::InsertMove(int key, const Move& move)
{
    IntArray children;
    ChildKeys(children, key);
    if (children.GetCount() == 0) {
        return -1;
    }
    if (!IsNodeKey(key) && children.Find(key + 1) != 0) {
        // Every later main-line key grows by one; none may leave the main-line range.
        if (HighestMainLineKey() >= kLastMainLineKey) {
            return -1;
        }
        mainLine.InsertAt(key + 1, move);
        annotations.ShiftKeys(key + 1, 1);
        variations.ShiftKeys(key + 1, 1);
        diagrams.ShiftKeys(key + 1, 1);
        return key + 1;
    }
    const int newKey = VariationNodeNumber(variations.GetCount() + 1);
    variations.ReplaceKey(key, newKey);
    VariationNode node;
    node.key = key;
    node.move = move.Normalized();
    variations.Add(node);
    // The diagrams of the position stay with it: the position itself has not changed.
    return newKey;
}

void GameRecord::MainLineToVariation(int start, int moveEvaluation)
{
    const int count = mainLine.Count();
    if (start < 1 || start > std::min(count, kLastMainLineKey)) {
        return;
    }
    int parent = start - 1;
    for (int i = start; i <= count; ++i) {
        const int newKey = VariationNodeNumber(variations.GetCount() + 1);
        // Moves past the 1000th have no position key, so nothing can hang from them.
        const bool addressable = i <= kLastMainLineKey;
        if (addressable) {
            variations.ReplaceKey(i, newKey);
            diagrams.ReplaceKey(i, newKey);
        }
        VariationNode node;
        int annotation = addressable ? annotations.FindByKey(i) : 0;
        if (annotation != 0) {
            node = annotations[annotation];
        } else {
            node.moveEvaluation = moveEvaluation;
        }
        node.key = parent;
        node.move = mainLine.MoveAt(i);
        variations.Add(node);
        parent = newKey;
    }
    mainLine.Truncate(start);
    RemoveAnnotations(annotations, start, std::min(count, kLastMainLineKey));
    diagrams.SortByAnchor();
}

void GameRecord::ClearPositionEvaluations()
{
    variations.ClearPositionEvaluations();
    annotations.ClearPositionEvaluations();
}

MoveList GameRecord::NodeMoveList(int key) const
{
    constexpr int kMaxChain = 999;
    MoveList chain;
    while (IsNodeKey(key)) {
        int index = NodeIndexOfKey(key);
        if (chain.Count() >= kMaxChain || index > variations.GetCount()) {
            return MoveList();
        }
        chain.Prepend(variations[index].move);
        key = variations[index].key;
    }
    if (key < 0) {
        return MoveList();
    }
    MoveList moves = mainLine.Left(key);
    moves.AppendAll(chain);
    return moves;
}

void GameRecord::CutFrom(const GameRecord& source, int key)
{
    if (&source == this) {
        GameRecord copy = source;
        CutFrom(copy, key);
        return;
    }
    if (!IsNodeKey(key)) {
        CutMainLine(source, key);
    }
    IntArray newKeys;
    CutVariations(source, key, newKeys);
    CutDiagrams(source, key, newKeys);
    diagrams.SortByAnchor();
}

void GameRecord::CutMainLine(const GameRecord& source, int key)
{
    mainLine = source.mainLine.From(key + 1);
    for (const VariationNode& node : source.annotations.Items()) {
        if (node.key >= key) {
            VariationNode copy = node;
            copy.key -= key;
            annotations.Add(copy);
        }
    }
}

// newKeys receives, for every source node, its key in this record (0 when not copied).
void GameRecord::CutVariations(const GameRecord& source, int key, IntArray& newKeys)
{
    const NodeList& from = source.variations;
    const int last = IsNodeKey(key) ? key : std::max(key, source.mainLine.Count());
    from.CollectDescendants(newKeys, key, last);
    if (IsNodeKey(key) && NodeIndexOfKey(key) <= newKeys.GetCount()) {
        newKeys[NodeIndexOfKey(key)] = 0;  // the cut position itself becomes the start
    }
    int next = variations.GetCount();
    for (int i = 1; i <= from.GetCount(); ++i) {
        newKeys[i] = newKeys[i] != 0 ? VariationNodeNumber(++next) : 0;
    }
    for (int i = 1; i <= from.GetCount(); ++i) {
        if (newKeys[i] == 0) {
            continue;
        }
        VariationNode copy = from[i];
        if (IsNodeKey(copy.key)) {
            int parent = NodeIndexOfKey(copy.key);
            copy.key = parent <= newKeys.GetCount() ? newKeys[parent] : 0;
        } else {
            copy.key -= key;
        }
        variations.Add(copy);
    }
}

void GameRecord::CutDiagrams(const GameRecord& source, int key, const IntArray& newKeys)
{
    for (const ReferenceDiagram& diagram : source.diagrams.Items()) {
        int anchor = 0;
        if (IsNodeKey(diagram.anchor)) {
            anchor = newKeys[NodeIndexOfKey(diagram.anchor)];
        } else if (!IsNodeKey(key) && diagram.anchor >= key) {
            anchor = diagram.anchor - key;
        }
        if (anchor >= 1) {
            ReferenceDiagram copy = diagram;
            copy.anchor = anchor;
            diagrams.Add(copy);
        }
    }
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/IntArray.h"
#include "model/record/RareList.h"
#include "model/record/VariationNode.h"
#include "model/rules/MoveList.h"
#include "model/rules/SetupStones.h"

// A small board of its own (setup stones and moves) attached to one position of a record.
struct ReferenceDiagram {
    int anchor = 0;              // the key of the position it belongs to
    int positionEvaluation = 0;  // shown with the diagram
    SetupStones setup;           // empty: the anchor position's stones
    MoveList moves;
    int shownMove = 0;    // the move number shown first when the diagram opens
    int firstColour = 0;  // the colour of the first move: 1 black, 2 white
    std::string comment;
    MarkList marks;

    ReferenceDiagram() = default;

    void Clear();
    std::string Save() const;
    void Load(std::string_view text);
};

// The reference diagrams of a record, kept in anchor order: main-line anchors (up to 1000)
// ascending, then node anchors ascending. A 1-based list with a default diagram.
class ReferenceDiagramList {
public:
    int GetCount() const { return diagrams_.GetCount(); }
    bool IsEmpty() const { return diagrams_.IsEmpty(); }
    const ReferenceDiagram& operator[](int i) const { return diagrams_[i]; }
    ReferenceDiagram& operator[](int i) { return diagrams_[i]; }
    void Add(const ReferenceDiagram& diagram) { diagrams_.Add(diagram); }
    void InsertAt(int i, const ReferenceDiagram& diagram) { diagrams_.InsertAt(i, diagram); }
    void RemoveAt(int i) { diagrams_.RemoveAt(i); }
    void Clear() { diagrams_.Clear(); }
    const std::vector<ReferenceDiagram>& Items() const { return diagrams_.Items(); }

    // Empties the array and lists the diagrams anchored at the key; returns how many.
    int CollectByKey(IntArray& indexes, int key) const;
    // The first diagram anchored above the key on the key's side of the node keys (1000 counts
    // with the nodes here); 0 when none.
    int FirstAfter(int key) const;
    void ReplaceKey(int oldKey, int newKey);
    // Every anchor on the same side of 1000 as a and not below a grows by d.
    void ShiftKeys(int a, int d);
    void RemoveAnchoredIn(int a, int b);
    // Removes the anchors a..b; later anchors on a's side move down by b - a + 1. Nothing for
    // an empty range.
    void RemoveMainLineRange(int a, int b);
    // Follows a node renumbering (0 = the node was removed, else its new key): node-anchored
    // diagrams move to the new key or go with their node. Main-line anchors stay.
    void DeleteAnchoredTo(const IntArray& renumbering);
    // Replaces the diagrams anchored at the key by those of the other list, where the key's
    // diagrams belong in the anchor order.
    void MoveFrom(const ReferenceDiagramList& other, int key);

    // Restores the anchor order after anchors moved across the main-line/node boundary;
    // diagrams of one anchor keep their order.
    void SortByAnchor();

    std::string Save() const;
    void Load(std::string_view text);

private:
    RareList<ReferenceDiagram> diagrams_;
};

/*
 * Builds small game records in memory and flattens their lists into plain vectors that a test can
 * compare in one step. MakeRecord sets the kind, main line and variations; Annotate and AddDiagram
 * then extend that record in place. MakeNode serves both variations and annotations, because both
 * are VariationNode objects told apart by the list that holds them.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/record/GameRecord.h"

// Small records for tests: a data kind, a main line and variation nodes given as
// {parent key, move, move evaluation, position evaluation}.
namespace recordbuilder {

struct NodeSpec {
    int parent = 0;
    const char* move = "aa";
    int h = 0;
    int H = 0;
};

inline VariationNode MakeNode(const NodeSpec& spec)
{
    VariationNode node;
    // A node's key names the position it hangs on, not the node itself; Parents reads the same
    // field back.
    node.key = spec.parent;
    node.move = Move::FromText(spec.move);
    node.moveEvaluation = spec.h;
    node.positionEvaluation = spec.H;
    return node;
}

inline GameRecord MakeRecord(int kind, const std::string& mainLine,
                             std::initializer_list<NodeSpec> nodes = {})
{
    GameRecord record;
    record.header.dataKind = kind;
    record.mainLine = MoveList(mainLine);
    // Nodes are added in the order given.
    for (const NodeSpec& spec : nodes) {
        record.variations.Add(MakeNode(spec));
    }
    return record;
}

// An annotation of the main-line position key.
inline void Annotate(GameRecord& record, int key, int h, int H, const char* comment = "")
{
    // For an annotation the key is the annotated position itself, and the move is only a filler.
    VariationNode node = MakeNode({key, "00", h, H});
    node.comment = comment;
    record.annotations.InsertOrdered(node);
}

inline void AddDiagram(GameRecord& record, int anchor, const char* comment = "")
{
    ReferenceDiagram diagram;
    diagram.anchor = anchor;
    diagram.comment = comment;
    record.diagrams.Add(diagram);
}

inline std::vector<int> Parents(const NodeList& list)
{
    std::vector<int> parents;
    for (const VariationNode& node : list.Items()) {
        parents.push_back(node.key);
    }
    return parents;
}

inline std::vector<int> Anchors(const ReferenceDiagramList& list)
{
    std::vector<int> anchors;
    for (const ReferenceDiagram& diagram : list.Items()) {
        anchors.push_back(diagram.anchor);
    }
    return anchors;
}

inline std::vector<int> Values(const IntArray& array)
{
    std::vector<int> values;
    // IntArray counts from 1, so the last index is the count itself.
    for (int i = 1; i <= array.GetCount(); ++i) {
        values.push_back(array[i]);
    }
    return values;
}

// A main line of n board moves.
inline std::string MainLineOf(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        // Column first, then row: move 1 is "11", move 19 is "j1" and move 20 is "12". Points
        // repeat after 361 moves.
        const char* digits = "123456789abcdefghij";
        text += digits[i % 19];
        text += digits[(i / 19) % 19];
    }
    return text;
}

}  // namespace recordbuilder

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/containers/ByteArena.h"
#include "foundation/containers/IntArray.h"
#include "foundation/containers/MemoryBlock.h"
#include "model/info/RecordInfo.h"
#include "model/record/NodeList.h"
#include "model/record/ReferenceDiagram.h"
#include "model/record/VariationNode.h"
#include "model/rules/MoveList.h"
#include "model/rules/Position.h"

// One record of a collection: its record information (header, game information, problem
// attributes, classification), the main line, the variation tree, the annotations of main-line
// positions and the reference diagrams, with the collection line it was read from.
//
// Positions are addressed by keys: 0..1000 the position after that many main-line moves, above
// 1000 the variation node key - 1000. A node's "key" is its parent's key; a node may stand
// before its parent in the list. The main line never holds more than 1000 addressable moves:
// edits that would push a main-line key past 1000 are refused.
//
// Parts that most records leave empty (the staff, the time settings, the problem attributes,
// the classification, the header's codes) are rare parts: read them with "->" and change them
// through Edit(), as RarePart.h shows.
struct GameRecord : RecordInfo {
    MoveList mainLine;
    NodeList variations;
    // Kept in ascending key order; the key is the annotated main-line position.
    NodeList annotations;
    ReferenceDiagramList diagrams;
    bool modified = false;
    // The 1-based position in the collection.
    int position = 0;

    GameRecord() = default;

    RecordInfo& Info() { return *this; }
    const RecordInfo& Info() const { return *this; }
    int DataKind() const { return header.dataKind; }
    int MainLineCount() const { return mainLine.Count(); }

    // Clears the record information, the main line and the three lists; the read line, the
    // modified flag and the position stay.
    void Clear();

    // ---- Structure ------------------------------------------------------------------------

    // Makes this record what follows one position of the source: sets the main line (for a
    // main-line key) and appends the source's annotations, nodes and diagrams below that
    // position, renumbered. The record information stays the caller's.
    void CutFrom(const GameRecord& source, int key);
    // The moves from the start to the position of the key; empty for a chain of more than 999
    // nodes or a missing node.
    MoveList NodeMoveList(int key) const;
    // Inserts a move at the position in front of its continuation; returns the new position's
    // key, or -1 when the position has no continuation or the main line is full.
    int InsertMove(int key, const Move& move);
    // Deletes the positions first..last (nodes with their subtrees, or main-line moves with
    // everything hanging from them) and renumbers what stays. An empty range changes nothing.
    void DeleteRange(int first, int last);
    void DeleteNode(int key) { DeleteRange(key, key); }
    // A main-line position loses its move and everything after it; a node its subtree.
    void DeleteFrom(int key);
    // Turns the main-line moves from start on into a chain of variation nodes hanging from
    // move start - 1. Moves without annotation get the given move evaluation.
    void MainLineToVariation(int start, int moveEvaluation);
    void ClearPositionEvaluations();

    // ---- Lookups --------------------------------------------------------------------------

    // Appends the keys of the positions that follow: the nodes hanging from the key in list
    // order, then the next main-line position.
    void ChildKeys(IntArray& keys, int key) const;
    // Appends {move, key after the move}: the next main-line move first, then the nodes.
    void CandidateMoves(CandidateRowList& rows, int key) const;
    // A node key's node (the list's default node past the end); a main-line key's annotation;
    // nullptr when a main-line position has none.
    const VariationNode* NodeForKey(int key) const;
    VariationNode* NodeForKey(int key);
    // Follows parent keys to the main line; 0 when a node is missing or after 500 steps.
    int BranchRootMove(int key) const;
    // The first annotated position at or after the start key whose comment holds the text,
    // then from the beginning; 0 when none.
    int FindComment(const std::string& text, int startKey) const;
    int AnnotationCount() const;
    // Has moves or nodes, and is a problem kind or has white setup stones.
    bool IsPlayableProblem() const;
    bool HasContent() const { return IsPlayableProblem(); }

    // ---- Best result ----------------------------------------------------------------------

    // The position evaluation both sides reach playing their best evaluated moves; 0 when a
    // final position below lacks an evaluation (or the tree is damaged).
    int BestResult(int key, bool blackToMove) const;
    // Whether the move evaluations of the key's candidates agree with their best results.
    bool CheckCandidates(int key, bool blackToMove) const;
    // The first position (depth first, pre-order) whose candidate check fails; -1 when none.
    int FindEvaluationError(int key, bool blackToMove) const;

    // ---- Text form ------------------------------------------------------------------------

    std::string Save() const;
    // Reads every part from the tagged text; the read line, modified flag and position stay.
    void Load(std::string_view text);

    // ---- The line it was read from ---------------------------------------------------------
    // A record read from a collection keeps that line, so that an unmodified record is written
    // back byte for byte. The line is kept in a block that the records read with it share (no
    // heap block per record), and without the main line's moves where it holds them as they
    // were read, since the main line holds them already: they are joined back in when the
    // line is asked for.

    // Keeps the line the record was just loaded from (its text as Load read it, or the
    // escaped or enciphered line that text came from), in a block of its own.
    void KeepReadLine(std::string_view line);
    // The same in the arena's blocks.
    void KeepReadLine(ByteArena& arena, std::string_view line);
    void ForgetReadLine();
    bool HasReadLine() const { return lineLength_ > 0 || cutLength_ > 0; }
    // The line as it was read; empty when there is none, or when the main line no longer
    // fits it (changed without the record being marked modified), so that the record must
    // be saved anew.
    std::string ReadLine() const;
    // The same into the caller's buffer; false when the line is empty.
    bool CopyReadLine(std::string& out) const;

private:
    static constexpr uint32_t kNoMoves = UINT32_MAX;

    // The block that holds the kept line, the kept line inside it (without the cut-out
    // moves), where the moves stood and how long they were (0: nothing was cut).
    std::shared_ptr<const MemoryBlock> lineBytes_;
    const char* lineData_ = nullptr;
    uint32_t lineLength_ = 0;
    uint32_t cutAt_ = 0;
    uint32_t cutLength_ = 0;
    // Where the main line's moves stood in the text the last Load read.
    uint32_t loadedMovesAt_ = kNoMoves;

    // The highest main-line key in use by the main line, annotations, nodes or diagrams.
    int HighestMainLineKey() const;
    void DeleteNodeRange(int first, int last);
    void DeleteMainLineRange(int first, int last);
    void CutMainLine(const GameRecord& source, int key);
    void CutVariations(const GameRecord& source, int key, IntArray& newKeys);
    void CutDiagrams(const GameRecord& source, int key, const IntArray& newKeys);
};

// The positions that follow one position of a record.
class NodeChildren {
public:
    explicit NodeChildren(const GameRecord& record) : record_(&record) {}

    void Collect(int key);
    int GetCount() const { return keys_.GetCount(); }
    int KeyAt(int i) const { return keys_[i]; }
    const VariationNode* NodeAt(int i) const { return record_->NodeForKey(KeyAt(i)); }
    bool HasMainLineChild() const;
    // Some child has a node whose move is not one of the special moves (pass, kinds 3 and 4).
    bool HasBoardMove() const;
    // Drops every child whose node holds a move that is not special. A main-line child
    // without an annotation has no node and stays.
    void KeepSpecialMoves();

    const IntArray& Keys() const { return keys_; }

private:
    const GameRecord* record_;
    IntArray keys_;
};

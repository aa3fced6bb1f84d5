// The editor family's operations of RecordViewModel: entering moves and nodes, stepping along
// the record, jumping to any position, and marks of the current node.

#include <algorithm>

#include "model/view/RecordViewModel.h"

namespace {

constexpr int kLastMainLineKey = 1000;

// Keys up to 1000 stand for main-line positions and larger ones for variation nodes: 1000 is a
// main-line key, 1001 a node key.
bool IsNodeKey(int key)
{
    return key > kLastMainLineKey;
}

}  // namespace

bool RecordViewModel::AppendMove(const Move& move)
{
    Record().mainLine.AppendMove(move);
    // Refresh comes between the record change and the move so that, in a model that marks record
    // candidates, the point carries its key when StoreMove copies the cell.
    Refresh();
    PlayMove(move, true, true);
    return true;
}

bool RecordViewModel::ReplaceNextMove(const Move& move)
{
    Record().mainLine.SetAt(Cursor() + 1, move);
    Refresh();
    PlayMove(move, true, true);
    return true;
}

bool RecordViewModel::InsertMoveAtCursor(const Move& move)
{
    int key = Record().InsertMove(currentKey, move);
    if (key < 0) {
        return false;
    }
    // Only a new variation node gets the default evaluations. The cursor stays where it is, and
    // Refresh below shows the new candidate.
    if (IsNodeKey(key)) {
        VariationNode* node = Record().NodeForKey(key);
        if (node != nullptr) {
            node->positionEvaluation = newNodePositionEvaluation;
            node->moveEvaluation = newNodeMoveEvaluation;
        }
    }
    Refresh();
    return true;
}

bool RecordViewModel::InsertPass()
{
    return InsertMoveAtCursor(Move{Move::kPass, 0, 0});
}

void RecordViewModel::DeleteNode()
{
    Record().DeleteNode(currentKey);
    BackOne();
}

void RecordViewModel::DeleteMove()
{
    Record().DeleteFrom(currentKey);
    // BackOne comes before the truncation: from move 12 the cursor goes to 11 and the history then
    // ends at 11, so StepForward cannot take the deleted move from it.
    BackOne();
    TruncateAfterCursor();
}

void RecordViewModel::PlayOrAddNode(const Move& move)
{
    if (!IsLegal(move)) {
        return;
    }
    if (!position.points.CellAt(move).annotation.IsCandidate()) {
        VariationNode node;
        node.key = currentKey;
        node.move = move.Normalized();
        node.positionEvaluation = 0;
        node.moveEvaluation = newNodeMoveEvaluation;
        Record().variations.Add(node);
        Refresh();
    }
    PlayMove(move, true, true);
}

void RecordViewModel::PlayCandidateOrStep(const Move& move)
{
    if (position.points.CellAt(move).annotation.IsCandidate()) {
        PlayMove(move, true, true);
    } else {
        StepForward(true);
    }
}

// The main-line candidate, else the only candidate, else the move played here before. A
// main-line pass stops the stepping unless the model steps over special moves.
bool RecordViewModel::StepForward(bool notify)
{
    Move next = position.points.FirstFlaggedCandidate();
    // Only the flagged candidate is tested here; a pass found below as the only candidate or in
    // the history is played.
    if (next.kind == Move::kPass && stepOverSpecialMoves == 0) {
        return false;
    }
    if (!next.IsSet()) {
        if (position.points.CountCandidates() == 1) {
            next = position.points.NthCandidate(1);
        } else if (Cursor() < history.Count()) {
            next = history.At(Cursor() + 1).move;
        } else {
            return false;
        }
    }
    return PlayRecordedMove(next, notify);
}

bool RecordViewModel::StepTo(int m)
{
    if (m <= Cursor()) {
        // The qualified call avoids the virtual GoTo, which the editor family routes here and
        // which would recurse.
        return RecordViewModel::GoTo(m);
    }
    // Forward steps may end early, and one step is enough for true: from move 3 to 13 with four
    // moves left, the cursor stops at 7.
    int steps = std::min(m - Cursor(), kMaxSteps);
    bool moved = false;
    for (int i = 0; i < steps && StepForward(false); ++i) {
        moved = true;
    }
    return moved;
}

bool RecordViewModel::StepToEnd()
{
    bool moved = false;
    for (int i = 0; i < kMaxSteps && StepForward(false); ++i) {
        moved = true;
    }
    return moved;
}

void RecordViewModel::PlayWhileLegal()
{
    for (int i = 0; i < kMaxSteps; ++i) {
        Move best = position.points.BestCandidate();
        // Unlike in StepForward, an illegal move ends the run, because PlayMove refuses it instead
        // of storing it.
        if (!best.IsSet() || !PlayMove(best, false, true)) {
            return;
        }
    }
}

void RecordViewModel::ReplaySequence(int key)
{
    MoveList moves = Record().NodeMoveList(key);
    // Key 0 leads to the start even with no moves, while a positive key with an empty list leaves
    // the board alone.
    if (key <= 0 || !moves.IsEmpty()) {
        ToStart();
        PlayMoveList(moves);
    }
}

void RecordViewModel::ToBranchRoot()
{
    ReplaySequence(Record().variations.RootMove(currentKey));
}

void RecordViewModel::PreviousBranch()
{
    ReplaySequence(Record().variations.PreviousBranch(currentKey));
}

void RecordViewModel::NextBranch()
{
    ReplaySequence(Record().variations.NextBranch(currentKey, Record().MainLineCount()));
}

VariationNode RecordViewModel::MakeNode() const
{
    VariationNode node;
    node.positionEvaluation = newNodePositionEvaluation;
    node.moveEvaluation = newNodeMoveEvaluation;
    return node;
}

void RecordViewModel::SetNodeMark(const Move& point, const CellMark& mark)
{
    GameRecord& record = Record();
    if (CurrentNode() == nullptr) {
        if (!mark.IsSet()) {
            return;
        }
        VariationNode node = MakeNode();
        node.key = currentKey;
        record.annotations.InsertOrdered(node);
    }
    VariationNode* node = record.NodeForKey(currentKey);
    if (node == nullptr) {
        return;
    }
    node->marks.SetMark(point, mark);
    // A main-line annotation that is back to the defaults is removed, so setting and clearing one
    // mark leaves no entry. A variation node stays because it holds a move.
    if (!IsNodeKey(currentKey) && node->Equals(MakeNode())) {
        record.annotations.RemoveAt(record.annotations.FindByKey(currentKey));
    }
}

bool RecordViewModel::HasNodeAnnotation() const
{
    const VariationNode* node = CurrentNode();
    if (node == nullptr) {
        return false;
    }
    // On the main line the existence of an annotation is enough. A variation node exists for its
    // move anyway, so it counts only when it differs from a fresh one.
    return !IsNodeKey(currentKey) || !node->Equals(MakeNode());
}

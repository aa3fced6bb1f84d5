// What the models write on the board: the candidates of the current position with their
// evaluations, the current node's note and marks, branch counts, best results and the check
// of the candidates' evaluations.

#include <vector>

#include "foundation/text/Int.h"
#include "foundation/values/Color.h"
#include "model/rules/EvalCode.h"
#include "model/view/RecordViewModel.h"

namespace {

// This must stay equal to the boundary the editing code uses, since both sort the same keys into
// main line and variations.
constexpr int kLastMainLineKey = 1000;

int MarkColour(int red, int green, int blue)
{
    Color colour;
    colour.Set(red, green, blue);
    return static_cast<int>(colour.value);
}

}  // namespace

bool RecordViewModel::MarkRecordCandidates()
{
    // The key comes from the move that led here and must be set first: the candidates, the note
    // and the diagram list below are all looked up by it.
    currentKey = position.links.number;
    position.points.ClearCandidates();
    position.points.ClearMarks();
    candidateRows.Clear();
    Record().CandidateMoves(candidateRows, currentKey);
    for (const CandidateRow& row : candidateRows) {
        MarkCandidate(row);
    }
    ShowNodeOnBoard();
    Record().diagrams.CollectByKey(diagramIndexes, currentKey);
    return false;
}

void RecordViewModel::MarkCandidate(const CandidateRow& row)
{
    CellAnnotation& annotation = position.points.CellAt(row.move).annotation;
    annotation.type = 1;
    // StoreMove saves this key with the move, and it becomes currentKey once the move is played. A
    // row with key 13 counts as main line, one with 1001 does not.
    annotation.link.target = row.key;
    annotation.mainLine = row.key <= kLastMainLineKey;
    const VariationNode* node = Record().NodeForKey(row.key);
    if (node != nullptr) {
        annotation.a.code = node->moveEvaluation;
    } else {
        // A move without a node shows the evaluation a new node would get, 3 unless the model
        // changed it.
        annotation.a.code = newNodeMoveEvaluation;
    }
}

void RecordViewModel::ShowNodeOnBoard()
{
    position.note.Clear();
    const VariationNode* node = CurrentNode();
    if (node == nullptr) {
        return;
    }
    position.note.evaluation = node->positionEvaluation;
    position.note.comment = node->comment;
    for (int i = 1; i <= node->marks.GetCount(); ++i) {
        const Mark& mark = node->marks[i];
        position.points.CellAt(mark.point).mark = mark.mark;
    }
}

bool RecordViewModel::MarkDiagramHint()
{
    position.points.ClearCandidates();
    // The hint comes from the stored history, not from the record: at move 3 of 8 it falls on move
    // 4, and at move 8 there is none.
    if (Cursor() < history.Count()) {
        CellAnnotation& next = position.points.CellAt(history.At(Cursor() + 1).move).annotation;
        next.type = 1;
        next.a.code = hintCode;
        position.lastMoveCell.annotation.a.code = hintCode;
    }
    if (diagram != nullptr) {
        for (int i = 1; i <= diagram->marks.GetCount(); ++i) {
            const Mark& mark = diagram->marks[i];
            position.points.CellAt(mark.point).mark = mark.mark;
        }
    }
    return false;
}

// Each candidate shows how many positions follow it: its subtree, and for a main-line move
// every later main-line move with its variations.
void RecordViewModel::ShowBranchCounts()
{
    const GameRecord& record = Record();
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        PointCell& cell = position.points.CellByIndex(index);
        if (!cell.annotation.IsCandidate()) {
            continue;
        }
        int key = cell.annotation.link.target;
        int count = record.variations.DescendantCount(key);
        if (key <= kLastMainLineKey) {
            // The 1 counts the main-line position itself. With key 8, a main line of 10, 3
            // descendants at 8, 2 at 9 and none at 10, the count is 3 + 3 + 1 = 7.
            for (int j = key + 1; j <= record.MainLineCount(); ++j) {
                count += record.variations.DescendantCount(j) + 1;
            }
        }
        cell.mark.text = Int{count}.ToString();
        cell.mark.colour = MarkColour(255, 255, 255);
    }
}

void RecordViewModel::ShowCandidateValues()
{
    // The result is asked for after the candidate is played, so the side to move is the other one:
    // with White next now, Black moves afterwards.
    bool blackAfter = turnOrder.NextColour() == StoneColor::kWhite;
    for (int index = 1; index <= Move::kSpecial4Index; ++index) {
        PointCell& cell = position.points.CellByIndex(index);
        if (!cell.annotation.IsCandidate()) {
            continue;
        }
        int value = Record().BestResult(cell.annotation.link.target, blackAfter);
        cell.mark.text = Int{Int{value}.Digits(2, 2)}.ToString();
        cell.mark.colour = MarkColour(255, 255, 255);
    }
}

// A candidate evaluated as good (3 or better) is questioned when another candidate, evaluated
// no worse, leads to a result the side to move prefers.
bool RecordViewModel::CheckCandidateEvaluations()
{
    bool blackToMove = turnOrder.NextColour() == StoneColor::kBlack;
    int count = candidateRows.GetCount();
    std::vector<int> values(count + 1, 0);
    std::vector<int> evaluations(count + 1, 0);
    for (int c = 1; c <= count; ++c) {
        values[c] = Record().BestResult(candidateRows[c].key, !blackToMove);
        evaluations[c] = position.points.CellAt(candidateRows[c].move).annotation.a.code;
        // One candidate without a result or an evaluation ends the check before anything is
        // marked.
        if (values[c] <= 0 || evaluations[c] == 0) {
            return false;
        }
    }
    int kind = Record().DataKind();
    for (int c = 1; c <= count; ++c) {
        for (int d = 1; d <= count; ++d) {
            // With codes 2 and 4, the candidate coded 2 can be questioned because of the other,
            // but the one coded 4 fails the limit of 3. It is questioned when Combine picks a
            // value other than its own.
            if (evaluations[c] <= 3 && evaluations[d] >= evaluations[c] &&
                EvalMinMax::Combine(kind, blackToMove, values[c], values[d]) != values[c]) {
                CellMark& mark = position.points.CellAt(candidateRows[c].move).mark;
                mark.text.assign(1, '?');
                mark.colour = MarkColour(255, 0, 0);
                return true;
            }
        }
    }
    // True means the check could be made, whether or not a candidate was questioned; at most one
    // is marked.
    return true;
}

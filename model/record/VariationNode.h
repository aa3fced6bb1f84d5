#pragma once

#include <string>
#include <string_view>

#include "foundation/containers/OneBasedList.h"
#include "model/rules/Move.h"
#include "model/rules/PointCell.h"

// A symbol placed on one point of a node or a reference diagram.
struct Mark {
    Move point;
    CellMark mark;

    // Same point and equal marks.
    bool Equals(const Mark& other) const;
    std::string Save() const;
    // A missing point reads as the pass, a missing mark as the empty mark.
    void Load(std::string_view text);
};

// The marks of one node or diagram, at most one per point, in the order they were placed.
class MarkList {
public:
    int GetCount() const { return marks_.GetCount(); }
    const Mark& operator[](int i) const { return marks_[i]; }
    void Clear() { marks_.Clear(); }

    // Index of the mark on the point; 0 when none.
    int Find(const Move& point) const;
    // A mark with text replaces the point's mark or is appended; an empty mark removes it.
    void SetMark(const Move& point, const CellMark& mark);
    bool Equals(const MarkList& other) const;

    // One key-less field per mark; the empty text for no marks.
    std::string Save() const;
    // Appends the marks of a saved list.
    void Load(std::string_view text);

private:
    OneBasedList<Mark> marks_;
};

// One move of a variation with its evaluations, comment and marks. In the variation list "key"
// is the parent position's key; in the main-line annotation list it is the move number of the
// annotated position, and the move is unused.
struct VariationNode {
    // The move evaluation 普通, which every new node and every imported comment is given.
    static constexpr int kNormalMove = 3;

    int key = 0;
    Move move;
    int moveEvaluation = 0;
    int positionEvaluation = 0;
    std::string comment;
    MarkList marks;

    // Key 0, evaluations 0, no comment, no marks; the move stays.
    void Clear();
    // Same evaluations, comment and marks (key and move are not compared).
    bool Equals(const VariationNode& other) const;
    // Both evaluations and the comment.
    void CopyInfo(const VariationNode& other);
    // Carries an evaluation someone gave it: a move evaluation other than none (0) and 普通, or
    // a position evaluation.
    bool HasEvaluation() const;

    std::string Save() const;
    // A missing move reads as the pass; the marks are replaced by those of "k".
    void Load(std::string_view text);
};

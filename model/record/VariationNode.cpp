/*
 * Saves, loads and compares variation nodes and the marks drawn on their positions. The text form
 * is nested: a node's field 'k' holds its mark list, which holds one entry per mark, each with its
 * own tagged fields. A node stores its parent's key but not its own, which follows from its place
 * in the list, so the saved order must be kept.
 */
#include "model/record/VariationNode.h"

#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

namespace {

// Special moves are written with their own pair, so that kinds 3 and 4 never read back as
// the pass whatever pair the move carried in memory.
std::string MoveChars(const Move& move)
{
    return move.Normalized().ToChars();
}

}  // namespace

bool Mark::Equals(const Mark& other) const
{
    return point.SamePoint(other.point) && mark.Equals(other.mark);
}

std::string Mark::Save() const
{
    TaggedFields writer;
    writer.PutStringField('p', MoveChars(point));
    writer.PutString('m', mark.Save(true));
    return writer.TakeBuffer();
}

void Mark::Load(std::string_view text)
{
    TaggedFields reader(text, "pm");
    point = Move::FromText(reader.GetView('p'));
    mark.Clear();
    mark.Load(reader.GetView('m'));
}

// Gives the 1-based index of the first mark on the point, or 0, which SetMark takes as the sign to
// add.
int MarkList::Find(const Move& point) const
{
    for (int i = 1; i <= marks_.GetCount(); ++i) {
        if (marks_[i].point.SamePoint(point)) {
            return i;
        }
    }
    return 0;
}

// Keeps at most one mark for a point when marks are set through here. An unset mark erases the
// existing one, and on an unmarked point it does nothing.
void MarkList::SetMark(const Move& point, const CellMark& mark)
{
    int i = Find(point);
    if (i == 0) {
        if (mark.IsSet()) {
            marks_.Add(Mark{point, mark});
        }
        return;
    }
    if (mark.IsSet()) {
        // Replacing in place keeps the mark's position, which matters because Equals compares the
        // lists entry by entry.
        marks_[i] = Mark{point, mark};
    } else {
        marks_.RemoveAt(i);
    }
}

bool MarkList::Equals(const MarkList& other) const
{
    if (GetCount() != other.GetCount()) {
        return false;
    }
    for (int i = 1; i <= GetCount(); ++i) {
        if (!marks_[i].Equals(other.marks_[i])) {
            return false;
        }
    }
    return true;
}

std::string MarkList::Save() const
{
    TaggedFields writer;
    for (const Mark& mark : marks_) {
        writer.PutText(mark.Save());
    }
    return writer.TakeBuffer();
}

// Appends without clearing or looking for duplicates; callers that want only the loaded marks call
// Clear first.
void MarkList::Load(std::string_view text)
{
    TaggedFields reader(text);
    while (reader.HasMore()) {
        Mark mark;
        mark.Load(reader.NextView());
        marks_.Add(std::move(mark));
    }
}

// Leaves the move as it was.
void VariationNode::Clear()
{
    key = 0;
    moveEvaluation = 0;
    positionEvaluation = 0;
    comment.clear();
    marks.Clear();
}

// Compares content only: nodes with different parents or moves can be equal.
bool VariationNode::Equals(const VariationNode& other) const
{
    return moveEvaluation == other.moveEvaluation &&
           positionEvaluation == other.positionEvaluation && comment == other.comment &&
           marks.Equals(other.marks);
}

// Copies neither the marks nor the key and move, so the node keeps its place in the tree.
void VariationNode::CopyInfo(const VariationNode& other)
{
    moveEvaluation = other.moveEvaluation;
    positionEvaluation = other.positionEvaluation;
    comment = other.comment;
}

bool VariationNode::HasEvaluation() const
{
    // A move rated kNormalMove counts as unrated, just like 0.
    return (moveEvaluation != 0 && moveEvaluation != kNormalMove) || positionEvaluation != 0;
}

std::string VariationNode::Save() const
{
    TaggedFields writer;
    writer.PutInt('n', key);
    writer.PutStringField('p', MoveChars(move));
    writer.PutInt('h', moveEvaluation);
    writer.PutInt('H', positionEvaluation);
    writer.PutString('m', comment);
    // Nodes without marks omit the field, and Load then leaves their list empty.
    if (marks.GetCount() > 0) {
        writer.PutString('k', marks.Save());
    }
    return writer.TakeBuffer();
}

void VariationNode::Load(std::string_view text)
{
    const FieldViews fields(text, "nphHmk");
    key = fields.Int('n', 0);
    move = Move::FromText(fields.View('p'));
    moveEvaluation = fields.Int('h', 0);
    positionEvaluation = fields.Int('H', 0);
    comment = fields.View('m');
    marks.Clear();
    marks.Load(fields.View('k'));
}

/*
 * Stores small diagrams anchored to positions of a record and keeps their anchors in step when
 * moves or nodes are inserted, removed or renumbered. Anchors use the same keys as NodeList, so an
 * edit there needs the matching call here: ShiftKeys, RemoveMainLineRange, or DeleteAnchoredTo
 * with the array that NodeList::RemoveNodes has filled. FirstAfter and MoveFrom rely on ascending
 * anchors, an order that ReplaceKey and ShiftKeys do not restore themselves; SortByAnchor does.
 */
#include "model/record/ReferenceDiagram.h"

#include <algorithm>

#include "foundation/text/TaggedFields.h"
#include "model/record/VariationNodeNumber.h"

void ReferenceDiagram::Clear()
{
    // Resetting goes through Load so that the fields and their defaults are listed in one place.
    Load("");
}

std::string ReferenceDiagram::Save() const
{
    TaggedFields writer;
    writer.PutInt('n', anchor);
    writer.PutInt('h', positionEvaluation);
    writer.PutString('H', setup.Save());
    writer.PutString('s', moves.Text());
    writer.PutInt('N', shownMove);
    writer.PutInt('T', firstColour);
    writer.PutString('m', comment);
    writer.PutString('k', marks.Save());
    return writer.TakeBuffer();
}

void ReferenceDiagram::Load(std::string_view text)
{
    // The letters must match those Save writes, and case matters: 'n' is the anchor, 'N' the shown
    // move. A new field needs an entry in Save, in this string and below.
    TaggedFields reader(text, "nhHsNTmk");
    anchor = reader.GetInt('n', 0);
    positionEvaluation = reader.GetInt('h', 0);
    setup.Load(reader.GetView('H'));
    moves.SetText(std::string(reader.GetView('s')));
    shownMove = reader.GetInt('N', 0);
    firstColour = reader.GetInt('T', 0);
    comment = reader.GetView('m');
    // MarkList::Load appends, so old marks would otherwise survive.
    marks.Clear();
    marks.Load(reader.GetView('k'));
}

int ReferenceDiagramList::CollectByKey(IntArray& indexes, int key) const
{
    indexes.Clear();
    for (int i = 1; i <= GetCount(); ++i) {
        if (diagrams_[i].anchor == key) {
            indexes.Add(i);
        }
    }
    return indexes.GetCount();
}

int ReferenceDiagramList::FirstAfter(int key) const
{
    // A main-line key looks no further than the last main-line key; 1000 itself looks at the
    // node anchors, so that FirstAfter(1000) is the first node-anchored diagram.
    const bool nodeSide = key >= kLastMainLineKey;
    // The first match is the nearest one only because the list is in anchor order. With anchors 5,
    // 40 and 1002, the key 5 gives index 2, 40 gives 0 and 1000 gives 3.
    for (int i = 1; i <= GetCount(); ++i) {
        int anchor = diagrams_[i].anchor;
        if (anchor > key && (nodeSide || !IsNodeKey(anchor))) {
            return i;
        }
    }
    return 0;
}

void ReferenceDiagramList::ReplaceKey(int oldKey, int newKey)
{
    for (ReferenceDiagram& diagram : diagrams_) {
        if (diagram.anchor == oldKey) {
            diagram.anchor = newKey;
        }
    }
}

void ReferenceDiagramList::ShiftKeys(int a, int d)
{
    for (ReferenceDiagram& diagram : diagrams_) {
        if (SameKeySide(diagram.anchor, a) && diagram.anchor >= a) {
            diagram.anchor += d;
        }
    }
}

void ReferenceDiagramList::RemoveAnchoredIn(int a, int b)
{
    for (int i = GetCount(); i >= 1; --i) {
        if (diagrams_[i].anchor >= a && diagrams_[i].anchor <= b) {
            diagrams_.RemoveAt(i);
        }
    }
}

void ReferenceDiagramList::RemoveMainLineRange(int a, int b)
{
    if (a > b) {
        return;
    }
    RemoveAnchoredIn(a, b);
    // With a = 20 and b = 24 an anchor at 30 moves to 25, while node anchors keep their keys.
    for (ReferenceDiagram& diagram : diagrams_) {
        if (SameKeySide(diagram.anchor, a) && diagram.anchor > b) {
            diagram.anchor -= b - a + 1;
        }
    }
}

// With the renumbering 1001, 0, 1002, a diagram at 1003 moves to 1002 and one at 1002 is removed.
// The backward walk lets it remove entries without skipping any.
void ReferenceDiagramList::DeleteAnchoredTo(const IntArray& renumbering)
{
    for (int i = GetCount(); i >= 1; --i) {
        int anchor = diagrams_[i].anchor;
        if (!IsNodeKey(anchor)) {
            continue;
        }
        int index = NodeIndexOfKey(anchor);
        // A diagram anchored at a node the list never had is left as it is.
        if (index > renumbering.GetCount()) {
            continue;
        }
        int newKey = renumbering[index];
        if (newKey != 0) {
            diagrams_[i].anchor = newKey;
        } else {
            diagrams_.RemoveAt(i);
        }
    }
}

// Copies the diagrams and leaves the other list as it was. Their anchors are not changed to the
// key, so the order holds only if they are anchored there already.
void ReferenceDiagramList::MoveFrom(const ReferenceDiagramList& other, int key)
{
    RemoveAnchoredIn(key, key);
    int at = FirstAfter(key);
    // Nothing follows on the main line, but node-anchored diagrams must still come after: with
    // anchors 5 and 1001 and the key 9, the insertion point becomes index 2 instead of the end.
    if (at == 0 && !IsNodeKey(key)) {
        at = FirstAfter(kLastMainLineKey);
    }
    for (const ReferenceDiagram& diagram : other.diagrams_) {
        if (at == 0) {
            diagrams_.Add(diagram);
        } else {
            diagrams_.InsertAt(at, diagram);
            // Advancing keeps the inserted diagrams in their original order.
            ++at;
        }
    }
}

void ReferenceDiagramList::SortByAnchor()
{
    std::stable_sort(diagrams_.begin(), diagrams_.end(),
                     [](const ReferenceDiagram& a, const ReferenceDiagram& b) {
                         // Main-line keys are all below node keys, so one comparison orders both.
                         return a.anchor < b.anchor;
                     });
}

std::string ReferenceDiagramList::Save() const
{
    TaggedFields writer;
    for (const ReferenceDiagram& diagram : diagrams_) {
        writer.PutText(diagram.Save());
    }
    return writer.TakeBuffer();
}

void ReferenceDiagramList::Load(std::string_view text)
{
    diagrams_.Clear();
    TaggedFields reader(text);
    while (reader.HasMore()) {
        ReferenceDiagram diagram;
        diagram.Load(reader.NextView());
        diagrams_.Add(std::move(diagram));
    }
}

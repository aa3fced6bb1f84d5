#pragma once

#include "formats/collection/StickyNote.h"
#include "foundation/containers/OneBasedList.h"

class IntArray;

// The notes of a collection in order; a note outside 1..n is the default note.
class StickyNoteList : public OneBasedList<StickyNote> {
public:
    // Replaces the list of integers by the record codes of all notes, in note order.
    void RecordNumbers(IntArray& codes) const;
    // The list becomes n default notes.
    void SetCount(int n) { Assign(n, StickyNote()); }
};

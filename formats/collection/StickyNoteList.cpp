/*
 * Collects the record codes of the notes, with zeros and duplicates kept.
 */
#include "formats/collection/StickyNoteList.h"

#include "foundation/containers/IntArray.h"

void StickyNoteList::RecordNumbers(IntArray& codes) const
{
    codes.Clear();
    for (const StickyNote& note : *this) {
        codes.Add(note.recordCode);
    }
}

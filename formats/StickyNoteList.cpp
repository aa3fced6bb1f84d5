/*
 * Lists the record code of each note in order, repeats included.
 */
#include "formats/StickyNoteList.h"

#include "foundation/IntArray.h"

void StickyNoteList::RecordNumbers(IntArray& codes) const
{
    codes.Clear();
    for (const StickyNote& note : *this) {
        codes.Add(note.recordCode);
    }
}

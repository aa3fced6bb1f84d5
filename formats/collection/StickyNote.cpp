/*
 * Turns a note into tagged text and back; both directions must use the same tag for a field, or
 * its value is lost on reloading.
 */
#include "formats/collection/StickyNote.h"

#include "foundation/text/TaggedFields.h"

std::string StickyNote::Save() const
{
    TaggedFields fields;
    fields.PutString('F', f);
    fields.PutInt('N', recordCode);
    fields.PutStringField('R', size.Save());
    fields.PutString('T', t);
    fields.PutString('C', text);
    fields.PutString('2', recordKey);
    fields.PutString('D', stuckAt.FormatOrEmpty());
    return fields.GetBuffer();
}

void StickyNote::Load(const std::string& line)
{
    TaggedFields fields(line);
    f = fields.GetText('F');
    recordCode = fields.GetInt('N');
    size.Load(fields.GetText('R'));
    t = fields.GetText('T');
    text = fields.GetText('C');
    recordKey = fields.GetText('2');
    // Cleared first because a line without "D" parses nothing, and a reused note would otherwise
    // keep its former date.
    stuckAt = DateTime();
    const std::string stuck = fields.GetText('D');
    if (!stuck.empty()) {
        stuckAt.Parse(stuck);
    }
}

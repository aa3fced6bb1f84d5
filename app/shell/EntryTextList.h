#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "foundation/text/TaggedFields.h"

// A 1-based list of entries that each have a one-line text form (`ToText`, `FromText`). The
// list's own text holds one key-less text field per entry, in list order; the settings file
// keeps such lists under one key.
template <typename Entry>
class EntryTextList : public OneBasedList<Entry> {
public:
    Entry& AppendDefault()
    {
        this->Add(Entry());
        return (*this)[this->GetCount()];
    }

    // The empty text for an empty list.
    std::string ToText() const
    {
        TaggedFields fields;
        for (const Entry& entry : *this) {
            fields.PutText(entry.ToText());
        }
        return fields.TakeBuffer();
    }

    // Empties the list, then appends one entry per text field of the text, up to the first
    // field that is not one (a damaged text gives what stands before the damage).
    void FromText(const std::string& text)
    {
        this->Clear();
        TaggedFields fields(text);
        while (fields.HasMore()) {
            const int at = fields.Cursor();
            if (text[at] != '_' || fields.FieldAt(at).position == 0) {
                return;
            }
            AppendDefault().FromText(fields.Next());
        }
    }
};

/*
 * Turns view states into tagged text and keeps the list in order of use, with positions counted
 * from 1.
 */
#include "app/shell/RecentDataList.h"

#include "foundation/text/TaggedFields.h"

std::string RecentDataEntry::ToText() const
{
    TaggedFields fields;
    fields.PutString('f', path);
    fields.PutInt('n', current);
    fields.PutString('k', filter);
    fields.PutString('l', layout);
    return fields.TakeBuffer();
}

void RecentDataEntry::FromText(std::string_view text)
{
    TaggedFields fields(text);
    path = fields.GetString('f');
    // A saved row 0 leaves no tag, so it comes back as row 1.
    current = fields.GetInt('n', 1);
    filter = fields.GetString('k');
    layout = fields.GetString('l');
}

int RecentDataList::Find(const std::string& path) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if ((*this)[i].path == path) {
            return i;
        }
    }
    return 0;
}

RecentDataEntry& RecentDataList::Touch(const std::string& path)
{
    const int found = Find(path);
    if (found > 0) {
        // Copied out first, because RemoveAt takes the list's own entry away.
        RecentDataEntry entry = (*this)[found];
        RemoveAt(found);
        Add(std::move(entry));
    } else {
        RecentDataEntry entry;
        entry.path = path;
        Add(std::move(entry));
        if (GetCount() > kLimit) {
            // Only a new path lengthens the list: a 21st entry pushes out entry 1, the least
            // recently used.
            RemoveAt(1);
        }
    }
    return (*this)[GetCount()];
}

/*
 * Turns a file's lines into property entries and back through a temporary LineFile, with the same
 * escape flag both ways.
 */
#include "foundation/files/kinds/SettingsFile.h"

#include "foundation/files/kinds/LineFile.h"

void SettingsFile::Load()
{
    LineFile file(path);
    file.Load();
    const StringArray& lines = file.Lines();
    // StringArray counts from 1 here, so GetCount() is itself a valid index.
    for (int i = 1; i <= lines.GetCount(); ++i) {
        PropertyEntry entry;
        entry.ParseLine(lines[i], escape);
        list_.Add(std::move(entry));
    }
}

bool SettingsFile::Save(int* error) const
{
    LineFile file(path);
    for (const PropertyEntry& entry : list_) {
        file.Lines().Add(entry.FormatLine(escape));
    }
    return file.Save(error);
}

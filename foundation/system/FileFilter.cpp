/*
 * Builds the "name|pattern|" texts of file dialog filters, with one more "|" closing a list.
 */
#include "foundation/system/FileFilter.h"

void FileFilter::Set(const std::string& displayName, const std::string& extension)
{
    name = displayName;
    pattern = extension.find(',') != std::string::npos ? extension : "*." + extension;
}

std::string FileFilter::ToText() const
{
    return name + "|" + pattern + "|";
}

FileFilter& FileFilterList::Add()
{
    OneBasedList<FileFilter>::Add(FileFilter());
    // The index is 1-based, so GetCount() is the filter just appended.
    return At(GetCount());
}

std::string FileFilterList::ToText() const
{
    std::string text;
    for (const FileFilter& filter : *this) {
        text += filter.ToText();
    }
    return text + "|";
}

/*
 * Fills a name list from one folder and joins names to paths.
 */
#include "foundation/files/FileList.h"

#include "foundation/files/FileSystem.h"

void FileList::Refresh()
{
    FileSystem::ListFiles(folder, pattern, names);
}

std::string FileList::GetName(int i) const
{
    return folder + names[i];
}

/*
 * Moves a list of text lines between memory and the file at path.
 */
#include "foundation/files/LineFile.h"

#include "foundation/files/FileSystem.h"
#include "foundation/files/TextFileUtil.h"

void LineFile::Load()
{
    // With no file there, lines_ keeps what it held.
    if (FileSystem::Exists(path)) {
        TextFileUtil::ReadLines(path, lines_);
    }
}

bool LineFile::Save() const
{
    return TextFileUtil::WriteLines(path, lines_);
}

/*
 * Loads and saves a list of text lines; loading a missing file leaves lines_ unchanged.
 */
#include "foundation/LineFile.h"

#include "foundation/FileSystem.h"
#include "foundation/TextFileUtil.h"

void LineFile::Load()
{
    if (FileSystem::Exists(path)) {
        TextFileUtil::ReadLines(path, lines_);
    }
}

bool LineFile::Save() const
{
    return TextFileUtil::WriteLines(path, lines_);
}

/*
 * Moves a text file's lines between disk and an in-memory array, leaving the format to
 * TextFileUtil.
 */
#include "foundation/files/kinds/LineFile.h"

#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/TextFileUtil.h"

void LineFile::Load()
{
    if (FileSystem::Exists(path)) {
        TextFileUtil::ReadLines(path, lines_);
    }
}

bool LineFile::Save(int* error) const
{
    return TextFileUtil::WriteLines(path, lines_, error);
}

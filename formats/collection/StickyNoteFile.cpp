/*
 * Keeps sticky notes in a text file of their own, turning each note into one line and each line
 * into a note. Load and Save work on fileName, which has to be set before them.
 */
#include "formats/collection/StickyNoteFile.h"

#include "foundation/files/FileSystem.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StringArray.h"

std::string StickyNoteFile::PathFor(const std::string& collectionPath)
{
    const size_t slash = collectionPath.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = collectionPath.rfind('.');
    const bool inName = dot != std::string::npos && dot >= nameStart;
    // For "/a.b/games" the last full stop is at 2 but the name starts at 5, so nothing is cut:
    // "/a.b/games_付箋.ktx".
    return (inName ? collectionPath.substr(0, dot) : collectionPath) + "_付箋.ktx";
}

void StickyNoteFile::Clear()
{
    notes.Clear();
    modified = false;
}

bool StickyNoteFile::Load()
{
    notes.Clear();
    StringArray lines;
    const bool read = TextFileUtil::ReadExistingLines(fileName, lines);
    for (const std::string& line : lines) {
        StickyNote note;
        note.Load(line);
        notes.Add(std::move(note));
    }
    return read;
}

bool StickyNoteFile::Save(bool onlyIfModified, int* error)
{
    // Comes before the file name test, so an unmodified list without a file name still counts as
    // saved.
    if (onlyIfModified && !modified) {
        return true;
    }
    if (fileName.empty()) {
        return false;
    }
    if (notes.IsEmpty()) {
        return FileSystem::DeleteFile(fileName, error);
    }
    // A note's line is not escaped: blanking its line breaks keeps the note on one line.
    StringArray lines;
    for (const StickyNote& note : notes) {
        lines.Add(TextFileUtil::AsOneLine(note.Save()));
    }
    return TextFileUtil::WriteLines(fileName, lines, error);
}

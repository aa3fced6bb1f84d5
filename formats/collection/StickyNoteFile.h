#pragma once

#include <string>

#include "formats/collection/StickyNoteList.h"

// The notes of a collection with the file beside it that keeps them, one note per line.
class StickyNoteFile {
public:
    std::string fileName;
    StickyNoteList notes;
    bool modified = false;  // set by whoever adds or removes a note

    // The notes file of a collection: its path without the extension of the file name (a full
    // stop in a folder name does not count), followed by "_付箋.ktx".
    static std::string PathFor(const std::string& collectionPath);

    // No notes, not modified; the file name stays.
    void Clear();
    // Replaces the notes by those of the file; none when it is missing. False, with no notes,
    // when the file exists but cannot be read.
    bool Load();
    // With onlyIfModified set and the notes not modified: nothing. Otherwise writes all notes,
    // or, when there are none, deletes the file. False when the file could not be written or
    // deleted, with the system's error number of the call that failed in `error` when given.
    bool Save(bool onlyIfModified, int* error = nullptr);
};

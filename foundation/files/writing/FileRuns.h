#pragma once

#include <string>
#include <vector>

#include "platform/windows/MessageBox.h"

// How a command that makes many files at once (an export of one file per record, a print of one
// PDF file per figure) names them in its message: by the names they were made under, in runs,
// its lines broken between names, and inside a name only where one is longer than a line.
class FileRuns {
public:
    // One file of the command: its path; the place of its planned name among the command's
    // planned names (a record's number; the PDF files of a print all have one planned name, and
    // one place); and the number put into the planned name because that name was taken
    // ("name(3).ext": 3; 0 for the planned name itself); and whether the name was shortened to
    // take that number within the folder's limit on a name's length.
    struct File {
        std::string path;
        int place = 0;
        int number = 0;
        bool shortened = false;
        bool operator==(const File&) const = default;
    };

    // The most runs a message names; the files after them are counted.
    static constexpr int kListedRuns = 10;
    // The longest line the names are put on: one a message box shows whole.
    static constexpr int kLineColumns = MessageBox::kWholeLineColumns;

    // The folder of the first file on a line of its own, then the files by runs and how many
    // they are ("（60ファイル）"). A run is a file and the files after it whose names each come
    // next to the one before (the next place under the same number, or the next number at the
    // same place: "name.pdf", "name(2).pdf"); it shows as "first ～ last", so that a range never
    // passes over a name the command did not make. Runs are joined by "、"; the files after the
    // first kListedRuns runs are counted ("、ほか46ファイル"). No line is longer than
    // `lineColumns` bytes: lines break between names, and a name (or a folder) longer than a
    // line starts a line and breaks inside itself, as `Broken` breaks it. A file of another
    // folder is named by its path. Empty for no file.
    static std::string Text(const std::vector<File>& files, int lineColumns = kLineColumns);
    // A name or a path on lines of at most `lineColumns` bytes, joined by CR LF, so that a message
    // box shows every byte of it where it would cut a word longer than its width: broken between
    // characters, never inside a double-byte character or inside the escape of a character that
    // Shift-JIS lacks ("〓00e9"), and in a path after its last "/" that the line holds. The text
    // itself when it fits on one line.
    static std::string Broken(const std::string& text, int lineColumns = kLineColumns);
    // The line that explains the numbers in the names ("名前の「(3)」などの番号は、…"), with
    // the first number that was put because a name the command did not make was taken, and a
    // line more where names were shortened to take their numbers; empty when there is none.
    // `files` are all of the command's, the ones it could not write too.
    static std::string NumberNote(const std::vector<File>& files);
    // The number "name(n).ext" carries (n of 2 or more); 0 for a name without one.
    static int NumberIn(const std::string& path);
};

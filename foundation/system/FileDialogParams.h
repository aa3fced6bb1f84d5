#pragma once

#include <string>

#include "foundation/system/FileFilter.h"
#include "foundation/text/StringArray.h"

// A file dialog described by its title, first folder, proposed name and filters.
class FileDialogParams {
public:
    std::string title;  // empty: the dialog's own title
    std::string folder;
    std::string fileName;
    FileFilterList filters;

    // The chosen existing file's path, or the empty text when cancelled.
    std::string Open() const;
    // The chosen path (after asking before an existing file is replaced), or the empty text.
    std::string Save() const;
};

// An open dialog in which several files may be chosen.
class MultiFileDialogParams : public FileDialogParams {
public:
    StringArray paths;  // the chosen paths, in the order the dialog reports them

    // Clears the paths; on OK every chosen file's full path is appended. There is no limit on
    // how many files may be chosen.
    void Open();
};

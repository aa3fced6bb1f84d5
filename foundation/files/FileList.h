#pragma once

#include <string>

#include "foundation/text/StringArray.h"

// The names of the files of one folder that match a pattern.
class FileList {
public:
    std::string folder;           // ends with "/"
    std::string pattern = "*.*";  // see FileSystem for the pattern rules
    StringArray names;            // bare names

    // Appends the matching names (a second call lists them again).
    void Refresh();
    // folder + the i-th name; the folder itself for an index outside 1..n.
    std::string GetName(int i) const;
};

#pragma once

#include <string>

#include "foundation/text/StringArray.h"

// A text file held as its lines (each without its line break).
class LineFile {
public:
    std::string path;

    LineFile() = default;
    explicit LineFile(std::string path) : path(std::move(path)) {}

    // Replaces the lines by the file's; a missing file leaves them as they are.
    void Load();
    // Writes every line with CR LF as a new version of the file, which replaces the old one
    // only when all of it was written. False (the old file unchanged) on failure, with the
    // system's error number of the call that failed in `error` when given.
    bool Save(int* error = nullptr) const;

    StringArray& Lines() { return lines_; }
    const StringArray& Lines() const { return lines_; }

private:
    StringArray lines_;
};

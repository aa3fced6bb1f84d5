#pragma once

#include <string>

#include "support/TestSupport.h"

// A copy of the built program folder (build/bin) in a temporary folder; the program's folder
// points at it while the object lives.
class ProgramFolderCopy {
public:
    ProgramFolderCopy();
    ~ProgramFolderCopy();
    ProgramFolderCopy(const ProgramFolderCopy&) = delete;
    ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;

    // The copy, with its links resolved, ending in "/".
    const std::string& Path() const { return path_; }
    // The built program folder.
    static std::string BuiltFolder();

private:
    testsupport::TempFolder temp_;
    std::string path_;
};

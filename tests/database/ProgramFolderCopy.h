#pragma once

#include <string>

#include "support/TestSupport.h"

// A copy of the built program folder (build/bin) in a temporary folder; the program's folder
// points at it while the object lives. The copy starts as a first start would find it: no
// settings file and an empty data folder, whatever a run by hand left in build/bin. Without
// `withPrograms` the program files themselves are left out.
class ProgramFolderCopy {
public:
    explicit ProgramFolderCopy(bool withPrograms = true);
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

#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "BenchGames.h"
#include "BenchMemory.h"
#include "app/shell/ProgramFolder.h"

// A temporary program folder, set as the program's folder for its life, with a large
// collection of real games in its data folder. Header only, like BenchBoardDialogs.h: the
// benchmark programs link the program folder's library, the support library does not.
namespace bench {

struct ProgramFolderWithCollection {
    std::filesystem::path folder;
    std::string path;
    long fileSize = 0;

    ProgramFolderWithCollection(const std::string& prefix, int records)
    {
        folder = MakeTempFolder(prefix);
        std::filesystem::create_directories(folder / "Data");
        ProgramFolder::SetForTests(folder.string() + "/");
        path = folder.string() + "/Data/large.ki5";
        fileSize = WriteRealCollection(path, records);
    }
    ~ProgramFolderWithCollection()
    {
        ProgramFolder::SetForTests("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ProgramFolderWithCollection(const ProgramFolderWithCollection&) = delete;
    ProgramFolderWithCollection& operator=(const ProgramFolderWithCollection&) = delete;
};

}  // namespace bench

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
    // The real games repeated with their comments (WriteRealCollection), or as a large
    // collection of imported games holds them (WriteImportedCollection).
    enum class Games { WithComments, Imported };

    std::filesystem::path folder;
    std::string path;
    long fileSize = 0;
    // What the collection holds, in words for the output.
    std::string description;

    ProgramFolderWithCollection(const std::string& prefix, int records,
                                Games games = Games::WithComments)
    {
        folder = MakeTempFolder(prefix);
        std::filesystem::create_directories(folder / "Data");
        ProgramFolder::SetForTests(folder.string() + "/");
        path = folder.string() + "/Data/large.ki5";
        if (games == Games::Imported) {
            const WrittenCollection written = WriteImportedCollection(path, records);
            fileSize = written.bytes;
            description = written.description;
        } else {
            fileSize = WriteRealCollection(path, records);
            description = std::to_string(records) + " records: the real games of " + DataSetName() +
                          " read by the SGF reader, with their comments, repeated";
        }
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

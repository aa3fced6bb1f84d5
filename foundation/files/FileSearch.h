#pragma once

#include <string>

#include "foundation/ProgressBoard.h"
#include "foundation/files/FileFinder.h"
#include "foundation/text/StringArray.h"

// A walk over the files and folders of a folder (and, with the recursive flag, of its
// sub-folders), with three steps a subclass overrides. Files are matched against the name
// pattern; sub-folders are entered whatever their names. Folders reached through symbolic
// links are reported but not entered, so a walk always ends.
class FileSearch {
public:
    virtual ~FileSearch() = default;

    std::string folder;  // ends with "/"
    std::string pattern = "*.*";
    bool recursive = false;
    ProgressBoard progress;
    int count = 0;        // entries handled
    bool proceed = true;  // a step sets it false to end the walk

    // Shows "File検索" on the progress board, walks, and clears the board's line again.
    void Run();

protected:
    virtual void OnFile(const FileFinder& entry);
    virtual void OnFolder(const FileFinder& entry);
    // Whether the walk enters this sub-folder.
    virtual bool EnterFolder(const FileFinder& entry);

private:
    void Walk(const std::string& current);
    void WalkSubFolders(const std::string& current);
};

// Whether a matching file (or folder) exists; stops at the first one.
class FileExistsSearch : public FileSearch {
public:
    bool findFiles = false;
    bool findFolders = false;
    bool found = false;

    bool RunExists();

protected:
    void OnFile(const FileFinder& entry) override;
    void OnFolder(const FileFinder& entry) override;
};

// Collects the bare names of the matching files (not folders).
class FileCollectSearch : public FileSearch {
public:
    StringArray names;
    StringArray* target = &names;  // where the names go

    FileCollectSearch() = default;
    FileCollectSearch(const FileCollectSearch&) = delete;
    FileCollectSearch& operator=(const FileCollectSearch&) = delete;

protected:
    void OnFile(const FileFinder& entry) override;
    void OnFolder(const FileFinder& entry) override;
};

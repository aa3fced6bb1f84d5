#pragma once

#include <string>
#include <vector>

// A search of one folder for the entries whose names match a pattern ("*" and "?", letters in
// any case, as `FileSystem::MatchesPattern`). The entries come in name order, "." and ".."
// included when the pattern matches them. Use:
//
//     bool more = finder.FindFirst();
//     while (more) { more = finder.Next(); ... finder.GetFileName() ... }
class FileFinder {
public:
    std::string folder;  // ends with "/"
    std::string pattern;

    // Starts the search; true when something was found.
    bool FindFirst();
    // Steps to the next entry; false when the entry just reached is the last.
    bool Next();
    void Close();

    // The entry reached by `Next`.
    std::string GetFileName() const;
    std::string GetFilePath() const;
    bool IsDirectory() const;
    bool IsDots() const;
    // A folder reached through a symbolic link (a walk does not enter it, so it cannot loop).
    bool IsLink() const;

private:
    struct Entry {
        std::string name;  // Shift-JIS
        bool directory = false;
        bool link = false;
    };
    std::vector<Entry> entries_;
    int index_ = -1;
};

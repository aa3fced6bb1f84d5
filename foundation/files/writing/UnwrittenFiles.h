#pragma once

#include <string>
#include <vector>

// The files a command could not write, each with why (WriteFailure's words, or the command's
// own refusal), in order, for the one message that names them.
class UnwrittenFiles {
public:
    struct File {
        std::string path;
        std::string reason;
        bool operator==(const File&) const = default;
    };

    // Adds the file unless it is named already (its first reason stays).
    void Add(const std::string& path, const std::string& reason);
    // Adds the file with WriteFailure's words for the error number the failed call left.
    void AddFailure(const std::string& path, int error);
    // Adds every file of the other list, as Add does.
    void AddAll(const UnwrittenFiles& other);
    bool Contains(const std::string& path) const;
    bool IsEmpty() const { return files_.empty(); }
    int GetCount() const { return static_cast<int>(files_.size()); }
    const std::vector<File>& Files() const { return files_; }
    void Clear() { files_.clear(); }

    // The message: the heading with a reason after it, then the files of that reason one a line
    // (as a person reads their paths; a path longer than a message box shows on a line goes on
    // as many lines as it needs, broken as FileRuns::Broken breaks it); one such block for each
    // reason in the order the files came, a blank line between two. Files in `skip` are left
    // out. Empty when no file is left.
    std::string Text(const std::string& heading, const UnwrittenFiles* skip = nullptr) const;

private:
    std::vector<File> files_;
};

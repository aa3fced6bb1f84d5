#pragma once

#include <string>

struct FolderBrowseParams {
    std::string startFolder;
    std::string title;
};

// One-call file and folder dialogs. Each returns the chosen full path, or the empty text when
// the user cancels.
class FileDialog {
public:
    // Open dialog listing `pattern` ("*.*" when empty) in the folder; the file must exist.
    static std::string OpenOne(const std::string& folder, const std::string& pattern);
    // `OpenOne` with the pattern "*." + extension ("*" for an empty extension).
    static std::string OpenByExtension(const std::string& folder, const std::string& extension);
    // Save dialog proposing the default name's file-name part ("*.*" when empty); a typed name
    // without an extension gets the default name's extension. Asks before replacing a file.
    static std::string SaveOne(const std::string& folder, const std::string& defaultName,
                               const std::string& pattern);
    static std::string SaveByExtension(const std::string& folder, const std::string& extension);
    // The chosen folder, with a trailing "/".
    static std::string BrowseFolder(const FolderBrowseParams& params);

    // The single-filter text of `OpenOne` and `SaveOne`: "(" + pattern + ")|" + pattern + "||".
    static std::string SingleFilterText(const std::string& pattern);
};

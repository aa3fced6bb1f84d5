#pragma once

#include <string>

class StringArray;

// The program's small file-system layer. Paths are Shift-JIS texts with "/" separators; a
// folder text ends with "/". Name patterns take "*" (any run of characters) and "?" (one
// character); "*.*" matches every name. Letters match without regard to case, as names copied
// from other systems may differ in case.
class FileSystem {
public:
    // Whether the path names a file or a folder. The path is taken literally: "*" and "?" in
    // it are ordinary characters.
    static bool Exists(const std::string& path);

    // The folder of the running program, ending with "/".
    static std::string GetProgramFolder();
    static std::string GetProgramSubFolder(const std::string& name);
    // Whether a file (not a folder) matching the name pattern lies in the folder, or below it
    // with the recursive flag.
    static bool FileExists(const std::string& folder, const std::string& name, bool recursive);
    static bool FolderExists(const std::string& folder, const std::string& name, bool recursive);
    // Creates folder + name (one level; the parent must exist). True when the folder exists
    // afterwards; else false with the system's error number of the failed call in `error` when
    // given (EEXIST: something that is not a folder has the name).
    static bool CreateFolder(const std::string& folder, const std::string& name,
                             int* error = nullptr);
    // True when the file is gone afterwards (also when there was none); else false with the
    // system's error number in `error` when given.
    static bool DeleteFile(const std::string& path, int* error = nullptr);
    static bool DeleteFileIn(const std::string& folder, const std::string& name);
    // Appends (without clearing) the bare name of every file (not folder) of the folder that
    // matches the pattern, in the order the folder yields them; not recursive.
    static void ListFiles(const std::string& folder, const std::string& pattern,
                          StringArray& names);

    // Whether a bare name matches a pattern (see above); steps by Shift-JIS characters.
    static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

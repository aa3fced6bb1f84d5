#pragma once

#include <string>
#include <vector>

#include "platform/PlatformTypes.h"

class Window;

// One filter of a file dialog: a display name and its patterns ("*.ki5", or several separated
// by ";", "," or blanks). Matching ignores case, so "*.SGF" also shows "game.sgf".
struct FileFilterSpec {
    std::string name;     // Shift-JIS
    std::string pattern;  // Shift-JIS
};

struct FileDialogOptions {
    std::string title;     // empty: the dialog's own title
    std::string folder;    // the folder shown first
    std::string fileName;  // the name proposed (a pattern such as "*.ki5" proposes none)
    std::vector<FileFilterSpec> filters;
    std::string defaultExtension;  // added to a typed name without one ("ki5", "*.ki5")
    bool mustExist = true;         // open: only existing files
    bool confirmOverwrite = true;  // save: ask before replacing a file
    bool multiple = false;         // open: several files
    Window* owner = nullptr;
};

// The desktop's file dialogs. Paths are Shift-JIS, a name without a Shift-JIS form carried in
// TextCodec's path escape, so every file a person picks comes back. Each returns false when
// cancelled.
class SystemFileDialog {
public:
    static bool Open(const FileDialogOptions& options, std::vector<std::string>& paths);
    static bool Save(const FileDialogOptions& options, std::string& path);
    // The program's path of a file the dialog named (UTF-8 as the dialog gives it, where a byte
    // of the real name that is no UTF-8 shows as U+FFFD).
    static std::string ChosenPath(const std::string& utf8);
};

class SystemFolderDialog {
public:
    // The chosen folder, without a trailing "/".
    static bool Choose(const std::string& sjisTitle, const std::string& sjisStartFolder,
                       std::string& folder, Window* owner = nullptr);
};

class SystemColorDialog {
public:
    static bool Choose(Rgb initial, Rgb& chosen, Window* owner = nullptr);
};

#pragma once

// The program's file and folder dialogs, each opened as a person opens it from the window it
// belongs to: a command of the database window, or of a window opened from there.

#include <functional>
#include <vector>

class DatabaseDialog;
class Dialog;

namespace filedialogs {

struct FileDialogOpening {
    const char* title;    // the dialog's title (Shift-JIS)
    int ownerResourceId;  // the window it opens over
    // What the person does in the database window to open that window; none for the database
    // window itself.
    std::function<void(Dialog& window)> reach;
    // What the person does in that window to open the file dialog.
    std::function<void(Dialog& owner)> command;
};

std::vector<FileDialogOpening> Openings();

// Opens the file dialog from the database window, which runs: `before` runs in the window the
// dialog belongs to just before its command, and the dialog opens and closes within the call
// (a window opened on the way is closed after it).
void Open(DatabaseDialog& window, const FileDialogOpening& opening,
          const std::function<void(Dialog& owner)>& before);

}  // namespace filedialogs

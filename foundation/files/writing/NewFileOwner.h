#pragma once

#include <string>

// Who owns a file or folder a writer has just made. The system gives it the writer; the
// administrator making one in a user's folder (playing a game once in that user's program
// folder, say) would so leave the user a file the user may not write. Such a file takes the
// folder's owner and group instead, as the user's own program would have made it. Nothing
// changes for any other writer: only the administrator may give a file away.
class NewFileOwner {
public:
    // The file open as `fd`, made at `nativePath` (a native path).
    static void TakeFolders(int fd, const std::string& nativePath);
    // The file or folder at `path` (a Shift-JIS path).
    static void TakeFolders(const std::string& path);
};

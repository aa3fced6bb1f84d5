#pragma once

#include <string>

struct AppEnvironment;
class Window;

// Starts the help viewer (Kiyoview, beside the program) on a page of the help file: the
// viewer gets the help file's path and the page name as two arguments, exactly as given. It
// does not wait for the viewer.
class HelpLauncher {
public:
    static constexpr const char* kViewerName = "Kiyoview";

    std::string helpPath;  // the help file's full path

    HelpLauncher() = default;
    explicit HelpLauncher(std::string path) : helpPath(std::move(path)) {}
    // The launcher of the shared environment's help file (none set: an empty path).
    static HelpLauncher Of(const AppEnvironment& environment);

    // False, after a message box naming the viewer, when it cannot be started.
    bool ShowHelp(const std::string& page, Window* owner = nullptr) const;
    // The viewer's absolute path.
    static std::string ViewerPath();
};

#pragma once

#include <string>

#include "helpviewer/CommandLine.h"

// The help viewer program: it shows the page its command line names in one help window and
// ends when that window closes. It keeps nothing and writes nothing.
class HelpViewerApp {
public:
    // workingFolder: the folder the program was started in, ending in "/".
    HelpViewerApp(CommandLine commandLine, std::string workingFolder);

    // Runs the help window; false, so that the program ends with it.
    bool InitInstance();

    CommandLine commandLine;
    std::string workingFolder;
};

#pragma once

#include <string>

class CommandLine;

// What the help viewer takes from its command line: the help file (argument 1) and the page
// (argument 2). Without arguments the viewer shows the first page, "Main", of the help file the
// program folder ships, "help/help.txt" in its own folder.
struct HelpViewerCommandLine {
    static constexpr const char* kDefaultFile = "help/help.txt";
    static constexpr const char* kDefaultPage = "Main";

    std::string helpFile;
    std::string page;
    // The help file's folder (ending in "/") and its name within that folder.
    std::string baseFolder;
    std::string startFile;

    // A relative help file is taken from the folder the viewer was started in
    // (`workingFolder`, ending in "/").
    static HelpViewerCommandLine Read(const CommandLine& commandLine,
                                      const std::string& programFolder,
                                      const std::string& workingFolder);
};

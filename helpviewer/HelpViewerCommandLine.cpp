#include "helpviewer/HelpViewerCommandLine.h"

#include "foundation/files/Path.h"
#include "helpviewer/CommandLine.h"

HelpViewerCommandLine HelpViewerCommandLine::Read(const CommandLine& commandLine,
                                                  const std::string& programFolder,
                                                  const std::string& workingFolder)
{
    HelpViewerCommandLine result;
    result.helpFile = commandLine.ArgOr(1, programFolder + kDefaultFile);
    result.page = commandLine.ArgOr(2, kDefaultPage);
    // A bare file name has no folder part of its own: without this it would count as its own
    // folder and the viewer would look for "help.txthelp.txt".
    if (!result.helpFile.empty() && result.helpFile.front() != '/') {
        result.helpFile = workingFolder + result.helpFile;
    }
    Path path(result.helpFile);
    result.baseFolder = path.GetDirectory();
    result.startFile = path.GetFileName();
    return result;
}

/*
 * Builds the viewer's command from the folder of the program file and the help file's path, runs
 * it, and tells the user when it does not start.
 */
#include "app/shell/HelpLauncher.h"

#include "app/shell/ProgramFolder.h"
#include "foundation/system/ProgramLauncher.h"
#include "platform/windows/MessageBox.h"
#include "ui/controls/AppEnvironment.h"

HelpLauncher HelpLauncher::Of(const AppEnvironment& environment)
{
    // A null path pointer becomes an empty path, which ShowHelp passes on as it is.
    return HelpLauncher(environment.helpPath != nullptr ? *environment.helpPath : std::string());
}

std::string HelpLauncher::ViewerPath()
{
    return ProgramFolder::ModuleFolder() + kViewerName;
}

bool HelpLauncher::ShowHelp(const std::string& page, Window* owner) const
{
    ProgramLauncher launcher;
    launcher.program = ViewerPath();
    launcher.arguments = {helpPath, page};
    if (launcher.Run()) {
        return true;
    }
    MessageBox::Show("ヘルプビューア " + launcher.program + " を起動できませんでした。", "ヘルプ",
                     MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, owner);
    return false;
}

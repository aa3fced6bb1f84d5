/*
 * Sets up the application, the button face colour and the markup renderer, then runs one help
 * dialog until it closes.
 */
#include "helpviewer/HelpViewerApp.h"

#include "foundation/files/FileSystem.h"
#include "foundation/values/SystemColors.h"
#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpViewerCommandLine.h"
#include "markup/MarkupRenderer.h"
#include "platform/Platform.h"

HelpViewerApp::HelpViewerApp(CommandLine line, std::string folder)
    : commandLine(std::move(line)), workingFolder(std::move(folder))
{
}

bool HelpViewerApp::InitInstance()
{
    Platform::EnsureApplication();
    SystemColors::SetButtonFace(kButtonFaceColor);
    MarkupRenderer::Install();
    HelpDialog dialog;
    // Two folders are needed: the default help file lies under the program folder, a relative
    // argument under workingFolder.
    dialog.commandLine =
        HelpViewerCommandLine::Read(commandLine, FileSystem::GetProgramFolder(), workingFolder);
    dialog.DoModal();
    return false;
}

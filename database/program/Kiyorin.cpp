#include <csignal>

#include "app/shell/SystemClipboardProvider.h"
#include "database/Application.h"
#include "foundation/system/Clipboard.h"
#include "foundation/values/SystemColors.h"
#include "markup/MarkupRenderer.h"
#include "platform/Platform.h"
#include "platform/draw/DesktopColors.h"
#include "platform/system/VersionStamp.h"

// Read back by the about box ("バージョン情報").
KIYO_PROGRAM_VERSION("2.1.1.0");

// The dialog and menu tables register themselves before main runs (the program links them
// whole).
int main()
{
    // A write past the size the system lets this program give a file then fails like any other
    // (its message says why) instead of ending the program and what the user has not saved.
    std::signal(SIGXFSZ, SIG_IGN);
    Platform::EnsureApplication();
    MarkupRenderer::Install();
    SystemColors::SetButtonFace(DesktopColors::ButtonFace());
    static SystemClipboardProvider clipboard;
    Clipboard::SetProvider(&clipboard);
    Application application;
    application.InitInstance();
    return 0;
}

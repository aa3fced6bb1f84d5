#include "app/shell/SystemClipboardProvider.h"
#include "database/Application.h"
#include "foundation/system/Clipboard.h"
#include "foundation/values/SystemColors.h"
#include "markup/MarkupRenderer.h"
#include "platform/Platform.h"
#include "platform/draw/DesktopColors.h"
#include "platform/system/System.h"
#include "platform/system/VersionStamp.h"

// Read back by the about box ("バージョン情報").
KIYO_PROGRAM_VERSION("2.1.1.0");

// The dialog and menu tables register themselves before main runs (the program links them
// whole).
int main()
{
    System::StartProgram();
    Platform::EnsureApplication();
    MarkupRenderer::Install();
    SystemColors::SetButtonFace(DesktopColors::ButtonFace());
    static SystemClipboardProvider clipboard;
    Clipboard::SetProvider(&clipboard);
    Application application;
    application.InitInstance();
    return 0;
}

#include "markup/DesktopLinkOpener.h"

#include "platform/system/Process.h"

void DesktopLinkOpener::OpenUrl(const std::string& url)
{
    Process::OpenDocument(url);  // a target that cannot be opened has no visible effect
}

void DesktopLinkOpener::OpenFile(const std::string& path)
{
    Process::OpenDocument(path);
}

DesktopLinkOpener& DesktopLinkOpener::Shared()
{
    static DesktopLinkOpener opener;
    return opener;
}

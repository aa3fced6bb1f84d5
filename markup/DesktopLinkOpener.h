#pragma once

#include <string>

#include "markup/LinkOpener.h"

// Opens link targets with the desktop's own application for them (the web browser, the mail
// program, the viewer of a document); never through a shell.
class DesktopLinkOpener : public LinkOpener {
public:
    void OpenUrl(const std::string& url) override;
    void OpenFile(const std::string& path) override;

    // The one opener documents use unless given another.
    static DesktopLinkOpener& Shared();
};

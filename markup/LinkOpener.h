#pragma once

#include <string>

// Opens what a markup link names with the desktop's own handler: a web or mail address, or a
// document file. Given only targets that MarkupLinkPolicy allowed.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void OpenFile(const std::string& path) = 0;
};

#pragma once

#include <string>

// Decides what the href of a markup link may open. A help file may open a web address
// (http, https) or a mail address (mailto), and a document (known document extensions only)
// inside its own folder; never a program, a path outside that folder, or any other kind of
// address.
class MarkupLinkPolicy {
public:
    enum class Kind { kRefused, kUrl, kFile };

    struct Decision {
        Kind kind = Kind::kRefused;
        std::string target;  // the address, or the file's full path
    };

    // helpFolder: the folder of the help file, ending in "/" (or empty for none, which
    // refuses every file).
    static Decision Decide(const std::string& href, const std::string& helpFolder);
};

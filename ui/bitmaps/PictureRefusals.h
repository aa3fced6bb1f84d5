#pragma once

#include <string>

#include "foundation/text/StringArray.h"

class BmpFile;
class Window;

// Tells the person why a picture file was refused (too large, damaged), naming the file, once
// per file for as long as it lives: the program's environment holds one for the whole run, so
// the many dialogs that load the same background add no second message. A file that could not
// be opened at all is not told; a missing picture only leaves the plain background.
class PictureRefusals {
public:
    // After a failed BmpFile::Load: shows its message with the file's name unless the file was
    // told before or could not be opened. True when the message was shown now.
    bool Tell(const BmpFile& file, Window* owner);
    // The text of the message: the reason, then the file's path on a line of its own.
    static std::string Text(const std::string& reason, const std::string& path);

private:
    StringArray told_;
};

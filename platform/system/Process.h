#pragma once

#include <string>
#include <vector>

// Starting other programs. Nothing goes through a shell: the program gets the arguments
// exactly as given, blanks and kana included.
class Process {
public:
    // Starts the program (an absolute path, Shift-JIS) with the arguments and does not wait.
    // False when it cannot be started.
    static bool Start(const std::string& sjisProgram,
                      const std::vector<std::string>& sjisArguments);
    // Opens a web address or a file with the desktop's application for it.
    static bool OpenDocument(const std::string& sjisTarget);
};

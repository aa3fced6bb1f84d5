#pragma once

#include <string>

// The program folder as the program's windows see it: the folder of the running program, with
// its bitmaps, sounds, help files, default files, data folder and settings. A test points it at
// a copy of the program folder; nothing else changes it.
class ProgramFolder {
public:
    // The folder, ending in "/" (a trailing "DEBUG/" or "RELEASE/" removed).
    static std::string Get();
    // Get() + name + "/".
    static std::string Sub(const std::string& name);
    // The folder of the program file itself, without that adjustment.
    static std::string ModuleFolder();
    // Points the program folder at another folder; the empty text restores the real one.
    static void SetForTests(const std::string& folder);
};

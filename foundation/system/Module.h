#pragma once

#include <string>

// The running program's file and folder (of any length).
class Module {
public:
    static std::string GetPath();
    // The folder of `GetPath`, with its trailing "/".
    static std::string GetFolder();
    // The file of the program itself (the same as `GetPath`: the program is one module).
    static std::string GetModulePath();
};

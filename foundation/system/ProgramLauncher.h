#pragma once

#include <string>
#include <vector>

// Starts another program and does not wait for it. The program is named by its path (a bare
// name means the file of that name beside the running program; a name ending in ".exe" that
// is not there means the same name without it). The arguments reach it one by one, exactly as
// given, never through a shell: a path with blanks or a "/" is one argument.
class ProgramLauncher {
public:
    std::string program;
    // The one argument; used when `arguments` is empty and it is not.
    std::string argument;
    std::vector<std::string> arguments;

    // False when the program cannot be started (the callers ignore it, as before).
    bool Run() const;
    // The program's absolute path as `Run` starts it.
    std::string ResolvedProgram() const;
};

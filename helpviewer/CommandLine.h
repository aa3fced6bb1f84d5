#pragma once

#include <string>
#include <vector>

// The help viewer's command line: the program name followed by the arguments, each one whole
// (the caller starts the viewer with an argument vector, so a path may hold blanks, kana and
// "/"). Texts are Shift-JIS.
class CommandLine {
public:
    CommandLine() = default;
    // fields[0] is the program name, fields[1..] the arguments.
    explicit CommandLine(std::vector<std::string> fields);

    // The number of arguments after the program name.
    int ArgCount() const;
    // Argument n (0 is the program name) with trailing ASCII white space and full-width blanks
    // removed; leading blanks stay. Beyond the last argument: the last one.
    std::string Arg(int n) const;
    // `fallback` when there are fewer than n arguments, else Arg(n).
    std::string ArgOr(int n, const std::string& fallback) const;

private:
    std::vector<std::string> fields_;
};

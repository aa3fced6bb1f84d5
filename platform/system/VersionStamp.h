#pragma once

#include <cstdint>
#include <string>

// The version numbers of the program, written into its file as a stamp that `Read` finds
// again in any program file (the system's programs carry no version resource).
struct VersionNumbers {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t build = 0;
    uint16_t revision = 0;
    bool operator==(const VersionNumbers&) const = default;
};

// A program states its own version with this line, once, at namespace scope in the source
// of its main, for example KIYO_PROGRAM_VERSION("2.1.1.0"); a program without it carries the
// layer's version 1.0.0.0.
#define KIYO_PROGRAM_VERSION(numbers)                                       \
    extern "C" __attribute__((used)) const char kiyoProgramVersionStamp[] = \
        "\n@KiyoProgramVersion:" numbers ";"

class VersionStamp {
public:
    // The running program's own version.
    static VersionNumbers Current();
    // The stamp in a program file (Shift-JIS path): the program's own version where it states
    // one, else the layer's. False when the file has none or cannot be read.
    static bool Read(const std::string& sjisPath, VersionNumbers& numbers);
};

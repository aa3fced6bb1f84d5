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

// The section of a program file that holds the stamps: `Read` finds it from the file's section
// table, so that it reads a few pages of a program of any size.
#define KIYO_VERSION_SECTION ".kiyo_version"

// A program states its own version with this line, once, at namespace scope in the source
// of its main, for example KIYO_PROGRAM_VERSION("2.1.1.0"); a program without it carries the
// layer's version 1.0.0.0.
#define KIYO_PROGRAM_VERSION(numbers)                               \
    extern "C" __attribute__((used, section(KIYO_VERSION_SECTION))) \
    const char kiyoProgramVersionStamp[] = "\n@KiyoProgramVersion:" numbers ";"

class VersionStamp {
public:
    // The running program's own version.
    static VersionNumbers Current();
    // The stamp in a program file (Shift-JIS path): the program's own version where it states
    // one, else the layer's. The running program's own file is not read (Current). False when
    // the file has none or cannot be read.
    static bool Read(const std::string& sjisPath, VersionNumbers& numbers);
};

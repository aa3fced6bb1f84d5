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

class VersionStamp {
public:
    // The running program's own version.
    static VersionNumbers Current();
    // The stamp in a program file (Shift-JIS path); false when the file has none or cannot be
    // read.
    static bool Read(const std::string& sjisPath, VersionNumbers& numbers);
};

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A time of day; all 0 is the empty time.
struct Time {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t reserved = 0;  // always 0; cleared and tested with the others

    auto operator<=>(const Time&) const = default;

    void Clear() { hour = minute = second = reserved = 0; }
    void SetNow();
    bool IsEmpty() const { return hour == 0 && minute == 0 && second == 0 && reserved == 0; }
    // HHMMSS, zero-filled.
    std::string ToText() const;
    // HH:MM:SS, zero-filled.
    std::string Format() const;
    // HH:MM:SS when byte 3 is ":", else the fixed fields of HHMMSS.
    void Parse(std::string_view text);
    void ParseSeparated(std::string_view text);
};

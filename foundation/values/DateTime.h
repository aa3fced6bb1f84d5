#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "foundation/values/Date.h"
#include "foundation/values/Time.h"

// A date and a time; a new value is empty.
struct DateTime {
    Date date;
    Time time;

    auto operator<=>(const DateTime&) const = default;

    void SetNow();
    bool IsEmpty() const { return date.IsEmpty() && time.IsEmpty(); }
    // YYYY/MM/DD_HH:MM:SS.
    std::string Format() const;
    // The empty text when empty, else Format.
    std::string FormatOrEmpty() const;
    // The date from bytes 1-10 and the time from bytes 12-19 of the Format form.
    void Parse(std::string_view text);
};

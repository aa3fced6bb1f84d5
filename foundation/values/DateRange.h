/*
 * Holds a closed span of dates and tests membership by comparing Date::Ordinal keys.
 */
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "foundation/values/Date.h"

// Two dates, both included.
struct DateRange {
    Date from;
    Date to;

    auto operator<=>(const DateRange&) const = default;

    void Clear()
    {
        from.Clear();
        to.Clear();
    }
    // A range whose from is later than its to contains no date.
    bool Contains(const Date& date) const
    {
        return from.Ordinal() <= date.Ordinal() && date.Ordinal() <= to.Ordinal();
    }
    // from.ToText followed by to.ToText (16 bytes).
    std::string ToText() const { return from.ToText() + to.ToText(); }
    void Parse(std::string_view text);
};

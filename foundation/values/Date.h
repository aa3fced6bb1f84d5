#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A calendar date whose parts may be unknown (0); all three 0 is the empty date.
struct Date {
    int32_t year = 0;
    int32_t month = 0;  // 1-12
    int32_t day = 0;    // 1-31

    auto operator<=>(const Date&) const = default;

    void Clear() { year = month = day = 0; }
    void SetToday();
    bool IsEmpty() const { return year == 0 && month == 0 && day == 0; }
    bool Equals(const Date& other) const { return *this == other; }
    // year * 372 + month * 31 + day: an order key, not a day count.
    int Ordinal() const { return year * 372 + month * 31 + day; }
    // YYYYMMDD, zero-filled (the empty date gives 00000000).
    std::string ToText() const;
    // Reads YYYYMMDD by fixed fields (bytes 1-4, 5-6, 7-8).
    void Parse(std::string_view text);
    // YYYY/MM/DD, zero-filled; FormatWith uses another separator.
    std::string Format() const { return FormatWith('/'); }
    std::string FormatWith(char separator) const;
    // Year, month and day from the tokens of the text cut at "/".
    void ParseSeparated(std::string_view text);
    // year 年 month 月 day 日, without padding.
    std::string ToKanjiText() const;
    // The era year, the western year in brackets (unless the era is 西暦), the month right-
    // aligned in 3 and 月, and with a month also the day right-aligned in 2 and 日:
    // 平成17年(2005)  3月 9日. The empty text for year 0.
    std::string ToJapaneseText() const;
};

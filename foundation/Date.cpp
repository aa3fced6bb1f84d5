/*
 * Fills dates and clock times from the system clock or from text, and turns them back into text.
 * Both are read in two shapes: fixed-width digits, cut out by 1-based position and length, and
 * fields split at a separator. DateTime and DateRange cut their text into pieces and hand these to
 * the Date and Time parsers. The parsers store what they read without a range check.
 */
#include "foundation/Date.h"

#include <ctime>

#include "foundation/DateRange.h"
#include "foundation/DateTime.h"
#include "foundation/Era.h"
#include "foundation/StrUtil.h"
#include "foundation/Time.h"
#include "foundation/Tokenizer.h"

namespace {

std::tm LocalNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Zero(int value, int width)
{
    return StrUtil::FromIntWidth(value, width, true);
}

}  // namespace

// ---- Date -------------------------------------------------------------------------------

void Date::SetToday()
{
    std::tm now = LocalNow();
    // std::tm counts years from 1900 and months from 0, so 2024 arrives as 124 and January as 0.
    year = now.tm_year + 1900;
    month = now.tm_mon + 1;
    day = now.tm_mday;
}

// Zero-filled with the year first, so texts with four-digit years sort in date order: 5 March 2024
// gives 20240305.
std::string Date::ToText() const
{
    return Zero(year, 4) + Zero(month, 2) + Zero(day, 2);
}

void Date::Parse(std::string_view text)
{
    year = StrUtil::ParseIntField(text, 1, 4);
    month = StrUtil::ParseIntField(text, 5, 2);
    day = StrUtil::ParseIntField(text, 7, 2);
}

std::string Date::FormatWith(char separator) const
{
    return Zero(year, 4) + separator + Zero(month, 2) + separator + Zero(day, 2);
}

void Date::ParseSeparated(std::string_view text)
{
    Tokenizer tokens(text, '/');
    year = tokens.GetTokenInt(1);
    month = tokens.GetTokenInt(2);
    day = tokens.GetTokenInt(3);
}

std::string Date::ToKanjiText() const
{
    return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string Date::ToJapaneseText() const
{
    if (year == 0) {
        return std::string();
    }
    std::string text = Era::YearText(year, month, day);
    // The stored year is added in parentheses unless the year text already begins with 西暦.
    if (!StrUtil::StartsWith(text, "西暦")) {
        text += "(" + std::to_string(year) + ")";
    }
    // A zero month drops the day as well, so the text may end after the year or after the month.
    if (month != 0) {
        text += StrUtil::FromIntPadded(month, 3) + "月";
        if (day != 0) {
            text += StrUtil::FromIntPadded(day, 2) + "日";
        }
    }
    return text;
}

// ---- Time -------------------------------------------------------------------------------

void Time::SetNow()
{
    std::tm now = LocalNow();
    hour = now.tm_hour;
    minute = now.tm_min;
    second = now.tm_sec;
    reserved = 0;
}

std::string Time::ToText() const
{
    return Zero(hour, 2) + Zero(minute, 2) + Zero(second, 2);
}

std::string Time::Format() const
{
    return Zero(hour, 2) + ":" + Zero(minute, 2) + ":" + Zero(second, 2);
}

void Time::Parse(std::string_view text)
{
    // A colon as third character, as in 12:34:56, selects the separated form; 123456 is cut into
    // 12, 34 and 56.
    if (StrUtil::CharAt(text, 3) == ':') {
        ParseSeparated(text);
        return;
    }
    hour = StrUtil::ParseIntField(text, 1, 2);
    minute = StrUtil::ParseIntField(text, 3, 2);
    second = StrUtil::ParseIntField(text, 5, 2);
}

void Time::ParseSeparated(std::string_view text)
{
    Tokenizer tokens(text, ':');
    hour = tokens.GetTokenInt(1);
    minute = tokens.GetTokenInt(2);
    second = tokens.GetTokenInt(3);
}

// ---- DateTime and DateRange -------------------------------------------------------------

void DateTime::SetNow()
{
    date.SetToday();
    time.SetNow();
}

std::string DateTime::Format() const
{
    return date.Format() + "_" + time.Format();
}

std::string DateTime::FormatOrEmpty() const
{
    return IsEmpty() ? std::string() : Format();
}

void DateTime::Parse(std::string_view text)
{
    // Characters 1 to 10 are the date and 12 to 19 the time; character 11 is skipped whatever it
    // is.
    date.ParseSeparated(StrUtil::Mid(text, 1, 10));
    time.ParseSeparated(StrUtil::Mid(text, 12, 8));
}

void DateRange::Parse(std::string_view text)
{
    // Two eight-digit dates back to back: 2024010120240131 runs from 1 to 31 January 2024.
    from.Parse(StrUtil::Mid(text, 1, 8));
    to.Parse(StrUtil::Mid(text, 9, 8));
}

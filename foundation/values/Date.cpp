/*
 * Turns dates into text and back without checking that the parts form a real date. Parsing and
 * padding go through StrUtil and Tokenizer, and the era form takes its year from Era::YearText. An
 * unknown part prints as zeros in the fixed-width forms but is left out of the era form.
 */
#include "foundation/values/Date.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/Tokenizer.h"
#include "foundation/values/Era.h"
#include "foundation/values/LocalClock.h"

namespace {

std::string Zero(int value, int width)
{
    return StrUtil::FromIntWidth(value, width, true);
}

}  // namespace

// ---- Date -------------------------------------------------------------------------------

void Date::SetToday()
{
    // One clock reading supplies all three parts, so they belong to the same day. tm counts years
    // from 1900 and months from 0.
    const std::tm now = LocalClock::Now();
    year = now.tm_year + 1900;
    month = now.tm_mon + 1;
    day = now.tm_mday;
}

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
    // YearText falls back to 西暦 with the western year already in it, so brackets would only repeat
    // that year.
    if (!StrUtil::StartsWith(text, "西暦")) {
        text += "(" + std::to_string(year) + ")";
    }
    if (month != 0) {
        text += StrUtil::FromIntPadded(month, 3) + "月";
        if (day != 0) {
            text += StrUtil::FromIntPadded(day, 2) + "日";
        }
    }
    return text;
}

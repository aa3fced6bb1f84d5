/*
 * Fills a time of day from the clock or from text and writes it back as text. The parsers store
 * what they read without a range check and leave `reserved` alone.
 */
#include "foundation/values/Time.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/Tokenizer.h"
#include "foundation/values/LocalClock.h"

namespace {

std::string Zero(int value, int width)
{
    return StrUtil::FromIntWidth(value, width, true);
}

}  // namespace

void Time::SetNow()
{
    const std::tm now = LocalClock::Now();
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

// "09:05:30" and "090530" both give 9, 5, 30. "9:05:30" has its first colon at byte 2 and would go
// to the fixed fields, so the hour needs two digits here.
void Time::Parse(std::string_view text)
{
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

/*
 * Joins the text forms of a date and a time, and cuts a date range's text into its two halves.
 */
#include "foundation/values/DateTime.h"

#include "foundation/text/StrUtil.h"
#include "foundation/values/DateRange.h"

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
    date.ParseSeparated(StrUtil::Mid(text, 1, 10));
    // Byte 11, the "_" that Format writes, is skipped without being checked.
    time.ParseSeparated(StrUtil::Mid(text, 12, 8));
}

void DateRange::Parse(std::string_view text)
{
    from.Parse(StrUtil::Mid(text, 1, 8));
    to.Parse(StrUtil::Mid(text, 9, 8));
}

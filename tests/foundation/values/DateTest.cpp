/*
 * Checks the calendar types: Era names Japanese eras, Date, Time and DateTime convert to and from
 * text, and DateRange tests whether a day lies within its bounds. A zero month or day stands for a
 * part that is not given, and the era and text functions have to cope with it. The last test
 * replaces the clock to check that the types read the current moment from it.
 */
#include <gtest/gtest.h>

#include "foundation/text/Int.h"
#include "foundation/values/Date.h"
#include "foundation/values/DateRange.h"
#include "foundation/values/DateTime.h"
#include "foundation/values/Era.h"
#include "foundation/values/Time.h"
#include "support/FixedClock.h"
#include "support/TestSupport.h"

namespace {

TEST(Era, ChoosesTheEraByTheDayInYearsOfChange)
{
    struct Case {
        int year;
        int month;
        int day;
        std::string expected;
    };
    // An era's first year counts as 1, so 2024 in the era begun in 2019 is year 6. In a year of
    // change the exact day decides: 7 January 1989 is still 昭和64年, the 8th is 平成1年. Without a day
    // the later era of that month wins, and without a month the later era of the year. Years
    // before the earliest known era, such as 1393, use the western count.
    const Case cases[] = {
        {2019, 4, 30, "平成31年"}, {2019, 5, 1, "令和1年"},      {2019, 0, 0, "令和1年"},
        {2019, 4, 0, "平成31年"},  {2024, 1, 1, "令和6年"},      {1989, 1, 7, "昭和64年"},
        {1989, 1, 8, "平成1年"},   {1989, 1, 0, "平成1年"},      {1926, 12, 24, "大正15年"},
        {1926, 12, 25, "昭和1年"}, {1926, 12, 0, "昭和1年"},     {1912, 7, 29, "明治45年"},
        {1912, 7, 30, "大正1年"},  {1912, 0, 0, "大正1年"},      {1868, 1, 1, "明治1年"},
        {1867, 12, 31, "慶応3年"}, {1572, 0, 0, "元亀3年"},      {1573, 1, 1, "天正1年"},
        {1394, 0, 0, "応永1年"},   {1393, 12, 31, "西暦1393年"}, {0, 0, 0, "西暦0年"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_SJIS_EQ(c.expected, Era::YearText(c.year, c.month, c.day));
    }
}

TEST(Era, ModernEraOfAYear)
{
    struct Case {
        int year;
        // Only a year year shared by two eras depends on this: 1912 gives 明治45年 when set and 大正1年
        // when not, while 2026 gives 令和8年 even when set.
        bool older;
        std::string expected;
    };
    const Case cases[] = {
        {1867, false, "西暦1867年"}, {1868, false, "明治1年"}, {1912, true, "明治45年"},
        {1912, false, "大正1年"},    {1926, true, "大正15年"}, {1926, false, "昭和1年"},
        {1989, true, "昭和64年"},    {1989, false, "平成1年"}, {2019, true, "平成31年"},
        {2019, false, "令和1年"},    {2026, true, "令和8年"},  {0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_SJIS_EQ(c.expected, Int{c.year}.ToEraYearText(c.older));
    }
    EXPECT_SJIS_EQ("西暦", Era::Name(0));
    EXPECT_SJIS_EQ("令和", Era::Name(2019));
    EXPECT_SJIS_EQ("明治", Era::Name(1868));
    // Name knows only part of what YearText does: 1867 is 慶応3年 there, which puts that era's first
    // year at 1865, yet the name here is empty.
    EXPECT_SJIS_EQ("", Era::Name(1865));
    EXPECT_EQ(0, Era::BaseYear(1500, false));
}

TEST(Date, TextForms)
{
    Date d{2005, 3, 9};
    EXPECT_EQ("20050309", d.ToText());
    EXPECT_EQ("2005/03/09", d.Format());
    EXPECT_EQ("2005-03-09", d.FormatWith('-'));
    EXPECT_SJIS_EQ("2005年3月9日", d.ToKanjiText());
    // Month and day are padded with a blank to two places. A zero day is left out, a zero month
    // drops the day with it, and a zero year empties the whole text.
    EXPECT_SJIS_EQ("平成17年(2005)  3月 9日", d.ToJapaneseText());
    EXPECT_SJIS_EQ("令和6年(2024) 12月", (Date{2024, 12, 0}).ToJapaneseText());
    EXPECT_SJIS_EQ("西暦1300年", (Date{1300, 0, 5}).ToJapaneseText());
    EXPECT_SJIS_EQ("", (Date{0, 3, 9}).ToJapaneseText());
    EXPECT_EQ("00000000", Date().ToText());

    Date parsed;
    parsed.Parse("20050309");
    EXPECT_EQ(d, parsed);
    // Parts missing from the text become 0 instead of keeping the values of the previous parse.
    parsed.Parse("1999");
    EXPECT_EQ((Date{1999, 0, 0}), parsed);
    parsed.ParseSeparated("2005/3/9");
    EXPECT_TRUE(parsed.Equals(d));
    parsed.ParseSeparated("");
    EXPECT_TRUE(parsed.IsEmpty());
}

TEST(Date, OrdinalOrdersDates)
{
    EXPECT_LT((Date{2005, 12, 31}).Ordinal(), (Date{2006, 1, 1}).Ordinal());
    // A date without a day sorts before the first day of its month.
    EXPECT_LT((Date{2006, 3, 0}).Ordinal(), (Date{2006, 3, 1}).Ordinal());
    DateRange range{{2005, 1, 1}, {2005, 12, 31}};
    EXPECT_TRUE(range.Contains(Date{2005, 1, 1}));
    EXPECT_TRUE(range.Contains(Date{2005, 12, 31}));
    EXPECT_FALSE(range.Contains(Date{2006, 1, 1}));
    EXPECT_EQ("2005010120051231", range.ToText());

    DateRange empty;
    EXPECT_EQ("0000000000000000", empty.ToText());
    // Starts from real dates, so that the empty result below proves both ends were overwritten.
    DateRange parsed{{1, 1, 1}, {1, 1, 1}};
    parsed.Parse(empty.ToText());
    EXPECT_TRUE(parsed.from.IsEmpty());
    EXPECT_TRUE(parsed.to.IsEmpty());
    parsed.Parse("2005010120051231");
    EXPECT_EQ(range, parsed);
}

TEST(Time, ParsesBothForms)
{
    Time a;
    Time b;
    a.Parse("12:05:09");
    b.Parse("120509");
    EXPECT_EQ(a, b);
    EXPECT_EQ((Time{12, 5, 9, 0}), a);
    EXPECT_EQ("12:05:09", a.Format());
    EXPECT_EQ("120509", a.ToText());
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(DateTime, FormatsAndParses)
{
    DateTime empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty value still formats to full width; FormatOrEmpty is the form that gives no text for
    // it.
    EXPECT_EQ("0000/00/00_00:00:00", empty.Format());
    EXPECT_EQ("", empty.FormatOrEmpty());

    DateTime value{{2024, 5, 1}, {23, 59, 7, 0}};
    EXPECT_EQ("2024/05/01_23:59:07", value.FormatOrEmpty());
    DateTime parsed;
    parsed.Parse(value.Format());
    EXPECT_EQ(value, parsed);
}

// Today and now are the local clock's date and time of day, at every turn of the calendar.
TEST(DateTime, SetNowReadsTheLocalClock)
{
    const DateTime moments[] = {
        {{2024, 12, 31}, {23, 59, 59, 0}},
        {{2025, 1, 1}, {0, 0, 0, 0}},
        {{2024, 2, 29}, {12, 5, 9, 0}},
    };
    for (const DateTime& moment : moments) {
        SCOPED_TRACE(moment.Format());
        // The fixed clock has to exist before the Set calls below and is replaced on every turn of
        // the loop.
        testsupport::FixedClock clock(moment.date, moment.time);
        Date today;
        today.SetToday();
        EXPECT_EQ(moment.date, today);
        // Starts with four non-zero parts, so a part that SetNow leaves alone would show.
        Time time{1, 2, 3, 4};
        time.SetNow();
        EXPECT_EQ(moment.time, time);  // the reserved part cleared too
        DateTime now;
        now.SetNow();
        EXPECT_EQ(moment, now);
    }
}

}  // namespace

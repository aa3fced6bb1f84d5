#pragma once

#include <string>

// Japanese era names (年号) of years and dates.
class Era {
public:
    // The era name, the year of the era (1 for the first, never 元) and "年". The era is chosen
    // by the day where an era began mid-year (1912-07-30, 1926-12-25, 1989-01-08, 2019-05-01);
    // an unknown month or day (0) counts as the end of the year. Years before 1394 give 西暦.
    static std::string YearText(int year, int month, int day);
    // The first year of the modern era of the year (1868, 1912, 1926, 1989 or 2019), 0 before
    // 1868. With olderEra set, the year of a change stays in the older era.
    static int BaseYear(int year, bool olderEra);
    // 西暦 for 0, the modern era's name for its first year, else the empty text.
    static std::string Name(int baseYear);
};

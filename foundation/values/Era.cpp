/*
 * Names the Japanese era of a year in two ways. Era::YearText uses a date and the whole era table;
 * Int::ToEraYearText has only a year, so it goes through BaseYear and Name and knows just the
 * modern eras. Thus 1867 is 慶応3年 by the first and 西暦1867年 by the second.
 */
#include "foundation/values/Era.h"

#include "foundation/text/Int.h"

namespace {

// Rows stand newest first because YearText takes the first match. A new modern era needs a row on
// top with a non-zero monthDay, or Name won't find it, and its year at the end of kModernBases.
struct EraStart {
    const char* name;
    int year;
    int monthDay;  // MMDD of the first day, 0 when the era counts from the start of the year
};

// Newest first.
constexpr EraStart kEras[] = {
    {"令和", 2019, 501}, {"平成", 1989, 108}, {"昭和", 1926, 1225}, {"大正", 1912, 730},
    {"明治", 1868, 0},   {"慶応", 1865, 0},   {"元治", 1864, 0},    {"文久", 1861, 0},
    {"万延", 1860, 0},   {"安政", 1854, 0},   {"嘉永", 1848, 0},    {"弘化", 1844, 0},
    {"天保", 1830, 0},   {"文政", 1818, 0},   {"文化", 1804, 0},    {"享和", 1801, 0},
    {"寛政", 1789, 0},   {"天明", 1781, 0},   {"安永", 1772, 0},    {"明和", 1764, 0},
    {"宝暦", 1751, 0},   {"寛延", 1748, 0},   {"延享", 1744, 0},    {"寛保", 1741, 0},
    {"元文", 1736, 0},   {"享保", 1716, 0},   {"正徳", 1711, 0},    {"宝永", 1704, 0},
    {"元禄", 1688, 0},   {"貞享", 1684, 0},   {"天和", 1681, 0},    {"延宝", 1673, 0},
    {"寛文", 1661, 0},   {"万治", 1658, 0},   {"明暦", 1655, 0},    {"承応", 1652, 0},
    {"慶安", 1648, 0},   {"正保", 1644, 0},   {"寛永", 1624, 0},    {"元和", 1615, 0},
    {"慶長", 1596, 0},   {"文禄", 1592, 0},   {"天正", 1573, 0},    {"元亀", 1570, 0},
    {"永禄", 1558, 0},   {"弘治", 1555, 0},   {"天文", 1532, 0},    {"享禄", 1528, 0},
    {"大永", 1521, 0},   {"永正", 1504, 0},   {"文亀", 1501, 0},    {"明応", 1492, 0},
    {"延徳", 1489, 0},   {"長享", 1487, 0},   {"文明", 1469, 0},    {"応仁", 1467, 0},
    {"文正", 1466, 0},   {"寛正", 1460, 0},   {"長禄", 1457, 0},    {"康正", 1455, 0},
    {"享徳", 1452, 0},   {"宝徳", 1449, 0},   {"文安", 1444, 0},    {"嘉吉", 1441, 0},
    {"永享", 1429, 0},   {"正長", 1428, 0},   {"応永", 1394, 0},
};

// The modern eras, oldest first, for the year-only rule.
constexpr int kModernBases[] = {1868, 1912, 1926, 1989, 2019};

}  // namespace

std::string Era::YearText(int year, int month, int day)
{
    // An unknown month or day counts as 99, after any era start in that year, so 1989 alone is
    // 平成1年. For 7 January 1989 the key 19890107 is below 19890108, and the search goes on to 昭和,
    // year 64.
    int64_t date = static_cast<int64_t>(year) * 10000 + (month == 0 ? 99 : month) * 100 +
                   (day == 0 ? 99 : day);
    for (const EraStart& era : kEras) {
        if (date >= static_cast<int64_t>(era.year) * 10000 + era.monthDay) {
            return std::string(era.name) + std::to_string(year - era.year + 1) + "年";
        }
    }
    return "西暦" + std::to_string(year) + "年";
}

int Era::BaseYear(int year, bool olderEra)
{
    int f = olderEra ? 1 : 0;
    int base = 0;
    // The bases ascend, so the last one that fits wins: 1989 gives 1989, or 1926 with olderEra.
    // Before 1868 base stays 0, which stands for the western calendar.
    for (int b : kModernBases) {
        // A year belongs to an era from its first year on, or from the year after when the
        // older era keeps the year of the change.
        if (year >= b + (b == 1868 ? 0 : f)) {
            base = b;
        }
    }
    return base;
}

std::string Era::Name(int baseYear)
{
    if (baseYear == 0) {
        return "西暦";
    }
    for (const EraStart& era : kEras) {
        // 1868 is let in by its year because its monthDay is 0; other such rows, like 1865, give
        // the empty text.
        if (era.year == baseYear && (era.monthDay != 0 || baseYear == 1868)) {
            return era.name;
        }
    }
    return std::string();
}

std::string Int::ToEraYearText(bool olderEra) const
{
    if (value == 0) {
        return std::string();
    }
    int base = Era::BaseYear(value, olderEra);
    if (base == 0) {
        return "西暦" + std::to_string(value) + "年";
    }
    return Era::Name(base) + std::to_string(value - base + 1) + "年";
}

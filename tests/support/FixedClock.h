#pragma once

#include <ctime>

#include "foundation/values/Date.h"
#include "foundation/values/LocalClock.h"
#include "foundation/values/Time.h"

// "Now" fixed for a test, so that what it expects cannot change under it at midnight or at the
// turn of a month or a year (header only: it needs the foundation, which the plain test support
// does not link).
namespace testsupport {

// The local clock stands at the given moment while the guard lives, and runs again after it.
class FixedClock {
public:
    FixedClock(const Date& date, const Time& time) { Set(date, time); }
    ~FixedClock() { LocalClock::Release(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(const Date& date, const Time& time)
    {
        std::tm moment{};
        moment.tm_year = date.year - 1900;
        moment.tm_mon = date.month - 1;
        moment.tm_mday = date.day;
        moment.tm_hour = time.hour;
        moment.tm_min = time.minute;
        moment.tm_sec = time.second;
        moment.tm_isdst = -1;
        LocalClock::Fix(moment);
    }
};

}  // namespace testsupport

#pragma once

#include <ctime>

// The system clock read in local time, for the date and time of day a record is stamped with.
class LocalClock {
public:
    static std::tm Now();

    // Makes Now return the given moment until Release: a test fixes "now" so that its verdict
    // does not hang on the day or the hour it runs at. Only the date and the time of day are
    // read from the moment.
    static void Fix(const std::tm& moment);
    static void Release();
};

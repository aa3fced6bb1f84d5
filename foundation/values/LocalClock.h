#pragma once

#include <ctime>

// The system clock read in local time, for the date and time of day a record is stamped with.
class LocalClock {
public:
    static std::tm Now();
};

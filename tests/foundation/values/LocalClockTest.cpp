#include <ctime>

#include <gtest/gtest.h>

#include "foundation/values/Date.h"
#include "foundation/values/LocalClock.h"
#include "support/FixedClock.h"

namespace {

// Released, the clock reads the system's local time again: today lies between the days read
// from the system just before and just after.
TEST(LocalClock, RunsAgainWhenReleased)
{
    {
        testsupport::FixedClock clock({2024, 12, 31}, {23, 59, 59});
        EXPECT_EQ(2024 - 1900, LocalClock::Now().tm_year);
    }
    const auto systemDay = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    };
    const Date before = systemDay();
    Date today;
    today.SetToday();
    const Date after = systemDay();
    EXPECT_LE(before, today);
    EXPECT_LE(today, after);
}

}  // namespace

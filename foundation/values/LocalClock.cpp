/*
 * Returns the system's local time, or the moment in g_fixed while one is set; that one override
 * serves the whole program.
 */
#include "foundation/values/LocalClock.h"

#include <optional>

namespace {

std::optional<std::tm> g_fixed;

}  // namespace

std::tm LocalClock::Now()
{
    if (g_fixed) {
        return *g_fixed;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void LocalClock::Fix(const std::tm& moment)
{
    g_fixed = moment;
}

void LocalClock::Release()
{
    g_fixed.reset();
}

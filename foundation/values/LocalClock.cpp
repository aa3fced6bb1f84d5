#include "foundation/values/LocalClock.h"

std::tm LocalClock::Now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

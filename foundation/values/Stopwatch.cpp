/*
 * Measures milliseconds as an unsigned tick difference, which stays right across a counter wrap.
 */
#include "foundation/values/Stopwatch.h"

#include "platform/system/System.h"

uint32_t Stopwatch::Start()
{
    start = System::TickCount();
    return start;
}

Int Stopwatch::Elapsed() const
{
    return Int{static_cast<int32_t>(System::TickCount() - start)};
}

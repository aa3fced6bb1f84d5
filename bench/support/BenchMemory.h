#pragma once

#include <string>

#include <time.h>

// What the benchmarks that open large collections share: the collection written from the real
// games, the process's memory as the system counts it, and the clocks.
namespace bench {

// Writes a collection of that many records cut from the real games that read (the files of
// SgfPaths with their comments), repeated, each with its own record code. The file's size in
// bytes; 0 when nothing could be written.
long WriteRealCollection(const std::string& path, int records);

// A figure of /proc/self/status in KB ("VmRSS:", "VmHWM:"); 0 when it cannot be read.
long StatusKb(const char* key);
// Hands freed memory back to the system and restarts the peak (VmHWM) from the present size;
// returns that size in KB.
long ResetPeak();

// The clock's present time in seconds (CLOCK_MONOTONIC for the wall clock,
// CLOCK_THREAD_CPUTIME_ID for the thread's processor time).
double ClockSeconds(clockid_t clock);

}  // namespace bench

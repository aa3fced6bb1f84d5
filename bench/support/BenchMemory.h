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

// A collection file a benchmark wrote, and what it holds in words for the output.
struct WrittenCollection {
    long bytes = 0;
    int records = 0;
    int games = 0;
    std::string description;
};

// A collection of real games as a large one kept by a person looks: every file of SgfPaths
// imported through the program's own SGF import, the records that hold a game (moves) kept
// without their comments (few games of a large collection have any), repeated to that many
// records, each with its own record code. Its records average about 530 bytes, as those of a
// collection of 100,000 real games do.
WrittenCollection WriteImportedCollection(const std::string& path, int records);

// A figure of /proc/self/status in KB ("VmRSS:", "VmHWM:"); 0 when it cannot be read.
long StatusKb(const char* key);
// Hands freed memory back to the system and restarts the peak (VmHWM) from the present size;
// returns that size in KB.
long ResetPeak();

// The clock's present time in seconds (CLOCK_MONOTONIC for the wall clock,
// CLOCK_THREAD_CPUTIME_ID for the thread's processor time).
double ClockSeconds(clockid_t clock);

}  // namespace bench

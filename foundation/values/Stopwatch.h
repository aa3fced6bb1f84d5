#pragma once

#include <cstdint>

#include "foundation/text/Int.h"

// Milliseconds since a start, by the system tick count.
struct Stopwatch {
    uint32_t start = 0;  // tick count at the last Start

    // Stores the current tick count and returns it.
    uint32_t Start();
    Int Elapsed() const;
};

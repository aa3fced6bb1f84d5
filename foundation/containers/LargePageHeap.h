#pragma once

#include <cstdint>

// While it lives, the heap grows in large steps and the fresh part of each step is backed by
// large pages where the system has them: reading a large collection makes hundreds of
// thousands of small texts and lists, and without it each 4 KB of them costs a page fault.
// Only a hint, like MemoryBlock::PreferLargePages; one at a time, on the window's thread.
class LargePageHeap {
public:
    LargePageHeap();
    ~LargePageHeap();
    LargePageHeap(const LargePageHeap&) = delete;
    LargePageHeap& operator=(const LargePageHeap&) = delete;

    // Marks what the heap grew by since the last call; cheap enough to call for every record.
    void Update();

private:
    uintptr_t end_ = 0;
};

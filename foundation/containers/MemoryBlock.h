#pragma once

#include <cstddef>
#include <cstdint>

// An owned heap block (a file read into memory, a sound). Its content is not initialised.
class MemoryBlock {
public:
    MemoryBlock() = default;
    virtual ~MemoryBlock();
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;
    MemoryBlock(MemoryBlock&& other) noexcept;
    MemoryBlock& operator=(MemoryBlock&& other) noexcept;

    // Releases the held block and takes a new one of n bytes (none for n <= 0).
    void Allocate(int n);
    // The block's address; null when no block is held.
    uint8_t* GetData() const { return data_; }
    int GetSize() const { return size_; }
    // Releases the held block; the object then holds none.
    void Free();

    // Asks the system to back the whole large pages inside a large block that is about to be
    // filled (an array of many thousand records) with large pages: far fewer page faults than
    // one per 4 KB. Only a hint; nothing happens where the system has no large pages.
    static void PreferLargePages(const void* data, size_t bytes);

private:
    uint8_t* data_ = nullptr;
    int size_ = 0;
};

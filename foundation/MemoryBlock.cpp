/*
 * Owns a byte buffer from new[]. Free also resets both fields, so it may be called repeatedly, and
 * a move empties its source, so one object deletes each buffer.
 */
#include "foundation/MemoryBlock.h"

#include <utility>

MemoryBlock::~MemoryBlock()
{
    Free();
}

MemoryBlock::MemoryBlock(MemoryBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

MemoryBlock& MemoryBlock::operator=(MemoryBlock&& other) noexcept
{
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

// Old bytes are dropped, not copied; n <= 0 leaves the block empty, and new bytes are
// uninitialized.
void MemoryBlock::Allocate(int n)
{
    Free();
    if (n > 0) {
        data_ = new uint8_t[static_cast<size_t>(n)];
        size_ = n;
    }
}

void MemoryBlock::Free()
{
    delete[] data_;
    data_ = nullptr;
    size_ = 0;
}

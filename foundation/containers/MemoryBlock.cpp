/*
 * Owns one heap array by pointer and size, which change together, so an empty object is null with
 * size 0. Moving hands over both and leaves the source empty, so its destructor deletes nothing.
 */
#include "foundation/containers/MemoryBlock.h"

#include <utility>

#include <sys/mman.h>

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
    // Without this test a self-move would free the very block it is about to take.
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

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

void MemoryBlock::PreferLargePages(const void* data, size_t bytes)
{
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    const auto start = reinterpret_cast<uintptr_t>(data);
    // Rounds inward to whole 2 MB pages: a block from 3 MB to 7 MB marks only 4 MB to 6 MB.
    const uintptr_t begin = (start + kLargePage - 1) / kLargePage * kLargePage;
    const uintptr_t end = (start + bytes) / kLargePage * kLargePage;
    if (data != nullptr && end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

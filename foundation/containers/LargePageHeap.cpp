#include "foundation/containers/LargePageHeap.h"

#include <malloc.h>
#include <unistd.h>

#include "foundation/containers/MemoryBlock.h"

namespace {

// The heap's growth step while a LargePageHeap lives, and the allocator's own step after.
constexpr int kLargeStep = 64 << 20;
constexpr int kUsualStep = 128 << 10;

uintptr_t HeapEnd()
{
    return reinterpret_cast<uintptr_t>(sbrk(0));
}

}  // namespace

LargePageHeap::LargePageHeap() : end_(HeapEnd())
{
    mallopt(M_TOP_PAD, kLargeStep);
}

LargePageHeap::~LargePageHeap()
{
    Update();
    mallopt(M_TOP_PAD, kUsualStep);
}

// The allocator writes only the head of a step when it takes it, so nearly all of a step is
// still untouched when it is marked here.
void LargePageHeap::Update()
{
    const uintptr_t end = HeapEnd();
    if (end > end_) {
        MemoryBlock::PreferLargePages(reinterpret_cast<const void*>(end_), end - end_);
    }
    end_ = end;
}

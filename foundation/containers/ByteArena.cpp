/*
 * Packs texts back to back into a current block and hands out views into it together with a shared
 * reference. When a text does not fit, a new block becomes current; the old one lives on for as
 * long as a holder refers to it, so written texts never move.
 */
#include "foundation/containers/ByteArena.h"

#include <algorithm>
#include <climits>

namespace {

// A later block (a file that grew while it was read) is made at least this large.
constexpr size_t kLeastBlock = 1 << 20;
// Blocks this large prefer large pages.
constexpr size_t kLargeBlock = 4 << 20;

}  // namespace

ByteArena::ByteArena(size_t firstBlock, bool now) : nextBlock_(firstBlock)
{
    if (now && firstBlock > 0) {
        MakeBlock(firstBlock);
    }
}

void ByteArena::MakeBlock(size_t need)
{
    // Append has already refused a need above INT_MAX, so this cap, there because Allocate takes
    // an int, never cuts a block below what the text needs.
    const size_t size = std::min(std::max(need, nextBlock_), static_cast<size_t>(INT_MAX));
    block_ = std::make_shared<MemoryBlock>();
    block_->Allocate(static_cast<int>(size));
    if (size >= kLargeBlock) {
        MemoryBlock::PreferLargePages(block_->GetData(), size);
    }
    used_ = 0;
    nextBlock_ = kLeastBlock;
}

std::string_view ByteArena::Append(std::string_view first, std::string_view second,
                                   std::shared_ptr<const MemoryBlock>& holder)
{
    const size_t need = first.size() + second.size();
    if (need == 0 || need > static_cast<size_t>(INT_MAX)) {
        holder.reset();
        return std::string_view();
    }
    if (block_ == nullptr || used_ + need > static_cast<size_t>(block_->GetSize())) {
        MakeBlock(need);
    }
    char* at = reinterpret_cast<char*>(block_->GetData()) + used_;
    std::copy(first.begin(), first.end(), at);
    std::copy(second.begin(), second.end(), at + first.size());
    used_ += need;
    holder = block_;
    return std::string_view(at, need);
}

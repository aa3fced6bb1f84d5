#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "foundation/containers/MemoryBlock.h"

// Texts copied one after another into large blocks, which everyone who keeps one of the texts
// shares (the records of a collection keep their read lines here): no heap block per text.
// A block is made at the size asked for, and only the part written to is ever touched.
class ByteArena {
public:
    // The first block holds that many bytes (at least what the first text needs); it is made
    // at once when `now` is set, else with the first text.
    explicit ByteArena(size_t firstBlock = 0, bool now = false);

    // Copies the two pieces one after the other and returns the copy; it stays valid while
    // `holder`, set to the block that holds it, lives. Nothing is copied, and the holder is
    // reset, when both pieces are empty or too large for a block.
    std::string_view Append(std::string_view first, std::string_view second,
                            std::shared_ptr<const MemoryBlock>& holder);

private:
    void MakeBlock(size_t need);

    std::shared_ptr<MemoryBlock> block_;
    size_t used_ = 0;
    size_t nextBlock_ = 0;
};

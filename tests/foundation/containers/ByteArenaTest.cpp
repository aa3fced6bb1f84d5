#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/ByteArena.h"

namespace {

// Texts are joined from their two pieces, stand one after the other in a block until it is
// full, then in a new one, and stay readable while their holders live, after the arena is
// gone.
TEST(ByteArena, TextsOutliveTheArenaInTheBlocksTheyShare)
{
    struct Piece {
        std::string first;
        std::string second;
    };
    const std::vector<Piece> pieces = {
        {"ab", "cd"}, {"", "e"}, {"fgh", ""}, {"", ""}, {std::string(3000, 'x'), "y"}, {"z", "!"},
    };
    std::vector<std::shared_ptr<const MemoryBlock>> holders(pieces.size());
    std::vector<std::string_view> texts;
    {
        ByteArena arena(8, true);
        for (size_t i = 0; i < pieces.size(); ++i) {
            texts.push_back(arena.Append(pieces[i].first, pieces[i].second, holders[i]));
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].first + pieces[i].second, texts[i]);
        EXPECT_EQ(texts[i].empty(), holders[i] == nullptr);
    }
    // The first block holds the first three texts side by side; the long one needs a block of
    // its own, which the last one shares.
    EXPECT_EQ(holders[0], holders[2]);
    EXPECT_EQ(texts[0].data() + 4, texts[1].data());
    EXPECT_NE(holders[0], holders[4]);
    EXPECT_EQ(holders[4], holders[5]);
}

}  // namespace

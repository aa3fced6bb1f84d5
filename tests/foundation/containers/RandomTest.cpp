/*
 * Tests that Random::OneTo draws from 1 to n with both ends included, and gives 0 when n is not
 * positive.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/Random.h"

namespace {

TEST(Random, DrawsOnlyWithinOneToN)
{
    Random::SeedWith(12345);
    for (int n : {1, 2, 7, 19, 32767, 100000}) {
        SCOPED_TRACE(n);
        // Only small n are tallied, with slot 0 unused; for larger n the single slot makes the
        // final loop empty.
        std::vector<int> seen(static_cast<size_t>(n < 10 ? n + 1 : 1), 0);
        for (int i = 0; i < 2000; ++i) {
            int r = Random::OneTo(n);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, n);
            if (n < 10) {
                ++seen[r];
            }
        }
        for (int v = 1; v < static_cast<int>(seen.size()); ++v) {
            EXPECT_GT(seen[v], 0) << "value " << v << " never drawn";
        }
    }
}

TEST(Random, NothingToDrawGivesZero)
{
    EXPECT_EQ(0, Random::OneTo(0));
    EXPECT_EQ(0, Random::OneTo(-5));
}

}  // namespace

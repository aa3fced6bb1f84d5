#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SorterTestSupport.h"
#include "foundation/text/StringSorter.h"

namespace {

std::vector<int> SortedOrder(const std::vector<std::string>& keys, bool ascending)
{
    return sortertest::SortedOrder<StringSorter>(keys, ascending);
}

using sortertest::ReferenceOrder;

TEST(StringSorter, ShorterKeysComeFirstAscendingAndLastDescending)
{
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), SortedOrder({"b", "ab", "a", ""}, true));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), SortedOrder({"b", "ab", "a", ""}, false));
    EXPECT_EQ((std::vector<int>{1, 3, 2}), SortedOrder({"x", "y", "x"}, true));
    EXPECT_EQ((std::vector<int>{2, 1, 3}), SortedOrder({"x", "y", "x"}, false));
}

TEST(StringSorter, ComparesShiftJisBytesAsUnsigned)
{
    // Double-byte characters (lead bytes 0x81..0xFC) sort after every ASCII text, half-width
    // katakana (0xA1..0xDF) between them and the kanji of lead byte 0xE0 and above.
    const std::vector<std::string> keys = {"碁", "go", "ｺﾞ", "囲碁", "Go", "碁"};
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending);
        EXPECT_EQ(ReferenceOrder(keys, ascending), SortedOrder(keys, ascending));
    }
}

TEST(StringSorter, MatchesAStableSortOnKeysWithLongCommonBeginnings)
{
    // Dated names share their first bytes and many are equal: both the radix passes and the
    // small ranges are exercised.
    std::vector<std::string> keys;
    unsigned seed = 99;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        std::string key = "go_2006" + std::to_string(seed % 37);
        key.resize(key.size() + (seed >> 8) % 3, static_cast<char>('a' + (seed >> 12) % 4));
        keys.push_back(key);
    }
    keys.push_back(std::string(100000, 'z'));
    keys.push_back(std::string(100000, 'z') + "a");
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending);
        EXPECT_EQ(ReferenceOrder(keys, ascending), SortedOrder(keys, ascending));
    }
}

}  // namespace

/*
 * Checks a list of record code and moves pairs: recent additions go to the front without repeating
 * a pair, the length stays within a limit, and the text file reads back as the same list. Whole
 * lists are compared, so order counts as much as content.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "games/problemgame/WrongAnswerList.h"
#include "support/TestSupport.h"

namespace {

// Uses Add, not AddRecent, so the entries keep the order written in the test.
WrongAnswerList ListOf(const std::vector<WrongAnswer>& entries)
{
    WrongAnswerList list;
    for (const WrongAnswer& e : entries) {
        list.Add(e);
    }
    return list;
}

std::vector<WrongAnswer> EntriesOf(const WrongAnswerList& list)
{
    return list.Items();
}

}  // namespace

TEST(WrongAnswerList, AddRecentMovesAnEqualPairToTheFront)
{
    const struct {
        const char* name;
        WrongAnswer added;
        std::vector<WrongAnswer> expected;
    } cases[] = {
        {"same pair", {5, 2}, {{5, 2}, {7, 1}, {9, 0}}},
        {"same record, other moves", {5, 3}, {{5, 3}, {7, 1}, {5, 2}, {9, 0}}},
        {"new record", {1, 0}, {{1, 0}, {7, 1}, {5, 2}, {9, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrongAnswerList list = ListOf({{7, 1}, {5, 2}, {9, 0}});
        list.AddRecent(c.added.recordCode, c.added.moves, WrongAnswerList::kLimit);
        EXPECT_EQ(EntriesOf(list), c.expected);
    }
}

TEST(WrongAnswerList, KeepsAtMostTheLimit)
{
    WrongAnswerList list;
    for (int code = 1; code <= 50; ++code) {
        list.AddRecent(code, 0, WrongAnswerList::kLimit);
    }
    ASSERT_EQ(list.GetCount(), 50);
    // Each code went in at the front, so the first one added is now last, at index 50 counting
    // from 1; the next addition pushes it out.
    EXPECT_EQ(list[50].recordCode, 1);
    list.AddRecent(51, 0, WrongAnswerList::kLimit);
    ASSERT_EQ(list.GetCount(), 50);
    EXPECT_EQ(list[1].recordCode, 51);
    EXPECT_EQ(list[50].recordCode, 2);
    // Find gives a position counted from 1, so 0 means absent.
    EXPECT_EQ(list.Find(1, 0), 0);
    EXPECT_EQ(list.Find(51, 0), 1);
}

TEST(WrongAnswerList, FileHoldsOneTaggedLinePerEntry)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/x_Fuseikai.txt";
    WrongAnswerList list = ListOf({{12, 0}, {3, 4}, {0, 0}});
    ASSERT_TRUE(list.Save(path));
    // Each value follows its tag and its number of digits: 12 becomes "ia" "2" "12". A zero is
    // left out, so {0, 0} is an empty line that must still load as an entry.
    EXPECT_EQ(gametest::ReadBytes(path), "ia212\r\nia13ib14\r\n\r\n");

    // The old entry shows that Load replaces the list instead of adding to it.
    WrongAnswerList read = ListOf({{99, 9}});
    read.Load(path);
    EXPECT_EQ(EntriesOf(read), EntriesOf(list));
    read.Load(folder.Path() + "/missing.txt");
    EXPECT_EQ(read.GetCount(), 0);
    // The file is always written whole.
    ASSERT_TRUE(ListOf({{5, 1}}).Save(path));
    EXPECT_EQ(gametest::ReadBytes(path), "ia15ib11\r\n");
}

/*
 * Checks how the text of a point is parsed into move numbers, stone colours and invalid tokens,
 * and how the grid judges all points together. Parsing only fills the cells. CountErrors then
 * derives the usage table and the error count, which CellIsUnique and HighestNumberPoint rely on,
 * so a test has to count again after changing cells.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/grid/NumericEntryGrid.h"

namespace {

// Copies the numbers into a standard vector, so that they can be compared directly with the lists
// in the table.
std::vector<int> NumbersOf(const NumericEntryCell& cell)
{
    return std::vector<int>(cell.numbers.begin(), cell.numbers.end());
}

TEST(NumericEntryCell, ParsesTokensAsTheBookWritesThem)
{
    struct Case {
        const char* text;
        std::vector<int> numbers;
        int black;
        int white;
        int invalid;
        bool valid;
    };
    // Tokens are separated by commas: "w,57" gives one white stone and the number 57. A token that
    // does not start with a digit and is no colour letter is invalid, so "-3" counts as one
    // invalid token. 401 passes here because a cell knows no maximum; the grid applies it.
    const Case cases[] = {
        {"", {}, 0, 0, 0, true},         {"  ", {}, 0, 0, 0, true},
        {"57", {57}, 0, 0, 0, true},     {"12,40", {12, 40}, 0, 0, 0, true},
        {"b", {}, 1, 0, 0, true},        {"B", {}, 1, 0, 0, true},
        {"0", {}, 1, 0, 0, true},  // a black set-up stone, not a move number
        {"W", {}, 0, 1, 0, true},        {"w,57", {57}, 0, 1, 0, true},
        {"b,57", {57}, 1, 0, 0, true},   {"b,w", {}, 1, 1, 0, false},  // both colours on one point
        {"12x", {12}, 0, 0, 0, true},                                  // the leading digits count
        {"x12", {}, 0, 0, 1, false},     {"-3", {}, 0, 0, 1, false},
        {"5,,7", {5, 7}, 0, 0, 0, true},  // a blank token is ignored
        {"5,5", {5, 5}, 0, 0, 0, true},   // repeats kept
        {"401", {401}, 0, 0, 0, true},   {"黒", {}, 0, 0, 1, false},
        {" 9 , b", {9}, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NumericEntryCell cell;
        cell.Parse(c.text);
        EXPECT_EQ(c.numbers, NumbersOf(cell));
        EXPECT_EQ(c.black, cell.black);
        EXPECT_EQ(c.white, cell.white);
        EXPECT_EQ(c.invalid, cell.invalid);
        EXPECT_EQ(c.valid, cell.IsValid());
        // Clearing must also bring an invalid cell back to the valid, empty state.
        cell.Clear();
        EXPECT_TRUE(cell.IsValid());
        EXPECT_EQ(0, cell.numbers.GetCount());
        EXPECT_EQ(0, cell.black + cell.white + cell.invalid);
    }
}

class NumericEntryGridTest : public ::testing::Test {
protected:
    NumericEntryGrid grid;

    void Put(int x, int y, const std::string& text) { grid.CellAt(x, y).Parse(text); }
};

TEST_F(NumericEntryGridTest, CountsInvalidEntriesNumbersBeyondTheMaximumAndDuplicates)
{
    Put(1, 1, "1");
    Put(2, 1, "2,5");
    Put(3, 1, "5");    // 5 twice: one error for the number
    Put(4, 1, "3,3");  // repeated on one point counts as used twice
    Put(5, 1, "b,w");  // invalid cell
    Put(6, 1, "401");  // beyond the maximum
    Put(7, 1, "?");    // invalid cell
    Put(19, 19, "400");
    grid.CountErrors();
    // One entry for each number up to the default maximum of 400, so 401 has no entry.
    EXPECT_EQ(400, grid.usage.GetCount());
    EXPECT_EQ(1, grid.usage[1]);
    EXPECT_EQ(2, grid.usage[5]);
    EXPECT_EQ(2, grid.usage[3]);
    EXPECT_EQ(0, grid.usage[4]);
    EXPECT_EQ(1, grid.usage[400]);
    // Two numbers used more than once (5 and 3), one number beyond the maximum (401) and two
    // invalid cells ("b,w" and "?") make 5.
    EXPECT_EQ(2 + 1 + 2, grid.errorCount);

    EXPECT_TRUE(grid.CellIsUnique(1, 1));
    EXPECT_FALSE(grid.CellIsUnique(2, 1));
    EXPECT_FALSE(grid.CellIsUnique(3, 1));
    EXPECT_FALSE(grid.CellIsUnique(4, 1));
    EXPECT_FALSE(grid.CellIsUnique(5, 1));
    EXPECT_FALSE(grid.CellIsUnique(6, 1));  // a counted error shows on its point too
    EXPECT_TRUE(grid.CellIsUnique(19, 19));
    EXPECT_TRUE(grid.CellIsUnique(10, 10));  // empty

    // A recount starts afresh.
    grid.ClearAll();
    grid.CountErrors();
    EXPECT_EQ(0, grid.errorCount);
    EXPECT_EQ(0, grid.usage[5]);
}

TEST_F(NumericEntryGridTest, TheMaximumIsAMember)
{
    grid.maximum = 10;
    Put(1, 1, "11");
    Put(1, 2, "10");
    grid.CountErrors();
    // The table follows the maximum: 10 still has an entry, while 11 is the single error.
    EXPECT_EQ(10, grid.usage.GetCount());
    EXPECT_EQ(1, grid.errorCount);
    EXPECT_FALSE(grid.CellIsUnique(1, 1));
    EXPECT_TRUE(grid.CellIsUnique(1, 2));
}

TEST_F(NumericEntryGridTest, BeforeAnyCountEveryValidEntryPasses)
{
    Put(1, 1, "7");
    Put(2, 2, "7");
    Put(3, 3, "b,w");
    // The two 7s pass because no usage has been counted yet. The cell with both colours fails on
    // its own contents, without a count.
    EXPECT_TRUE(grid.CellIsUnique(1, 1));
    EXPECT_TRUE(grid.CellIsUnique(2, 2));
    EXPECT_FALSE(grid.CellIsUnique(3, 3));
}

TEST_F(NumericEntryGridTest, HighestNumberPointScansColumnsThenRows)
{
    // Points on the board start at 1, so (0, 0) can stand for no point.
    EXPECT_EQ((Point{0, 0}), grid.HighestNumberPoint());  // nothing counted
    Put(4, 4, "12");
    Put(16, 3, "30,3");
    Put(2, 17, "30");  // the same highest number earlier in the scan
    Put(5, 5, "999");  // beyond the maximum: not a move of the record
    grid.CountErrors();
    // 30 is at (16, 3) and at (2, 17). Column 2 is scanned before column 16, so its point wins
    // although its row is lower down.
    EXPECT_EQ((Point{2, 17}), grid.HighestNumberPoint());
    grid.ClearAll();
    grid.CountErrors();
    EXPECT_EQ((Point{0, 0}), grid.HighestNumberPoint());
}

TEST_F(NumericEntryGridTest, PointsOffTheBoardNeverChangeTheDefaultCell)
{
    for (const Point& p : {Point{0, 1}, Point{20, 1}, Point{1, 20}, Point{-5, 30}}) {
        // Parse writes through the reference it is given. If an off-board cell kept the text,
        // every later lookup off the board would show it.
        grid.CellAt(p.x, p.y).Parse("5,b");
    }
    const NumericEntryGrid& constGrid = grid;
    // Goes through the const access, which must give an empty cell as well.
    const NumericEntryCell& outside = constGrid.CellAt(20, 20);
    EXPECT_EQ(0, outside.numbers.GetCount());
    EXPECT_EQ(0, outside.black);
    // Nothing parsed off the board reaches a count.
    grid.CountErrors();
    EXPECT_EQ(0, grid.usage[5]);
    EXPECT_EQ(0, grid.errorCount);
    // The same point was parsed into above, and a fresh lookup must find it empty again.
    EXPECT_EQ(0, grid.CellAt(20, 1).numbers.GetCount());
}

}  // namespace

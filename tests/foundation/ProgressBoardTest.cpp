#include <gtest/gtest.h>

#include "foundation/ProgressBoard.h"
#include "platform/system/BusyGuard.h"
#include "support/TestSupport.h"

namespace {

class ProgressBoardTest : public ::testing::Test {
protected:
    void SetUp() override { board.Reset(); }
    void TearDown() override { board.Reset(); }
    ProgressBoard board;
};

TEST_F(ProgressBoardTest, NestedOperationsStackFromLeftToRight)
{
    board.Show(0, 1, "File検索", 0, 1);
    EXPECT_EQ(1, board.GetRow());
    EXPECT_EQ(3, board.GetColumn());
    EXPECT_SJIS_EQ("File検索 ", board.GetText());

    board.SetInt(1200);
    board.Show(0, 1, "TextOut", 0, 1);
    board.SetTextZ("完了");
    EXPECT_SJIS_EQ("File検索 1200 TextOut 完了 ", board.GetText());
    board.Show(0, -1, "", 0, -1);
    EXPECT_EQ(3, board.GetColumn());
}

TEST_F(ProgressBoardTest, CursorStepsAreClampedToTheBoard)
{
    struct Case {
        int startColumn, rowStep, columnStep, row, column;
    };
    const Case cases[] = {
        {3, -1, 0, 1, 1},  // a row step resets the column before the clamp
        {1, 0, 9, 1, 5},
        {4, 0, -9, 1, 1},
        {2, 0, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columnStep);
        board.Reset();
        board.Move(0, c.startColumn - 1);
        board.Move(c.rowStep, c.columnStep);
        EXPECT_EQ(c.row, board.GetRow());
        EXPECT_EQ(c.column, board.GetColumn());
    }
}

TEST_F(ProgressBoardTest, TheTenthRowScrollsTheBoardUp)
{
    const char* texts[] = {"r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11"};
    for (int i = 0; i < 9; ++i) {
        board.Show(1, 0, texts[i], 0, 0);
    }
    EXPECT_EQ(10, board.GetRow());
    EXPECT_EQ("r10", board.GetCell(10, 1));
    board.Show(1, 0, texts[9], 0, 0);
    EXPECT_EQ(10, board.GetRow());
    EXPECT_EQ("r2", board.GetCell(1, 1));
    EXPECT_EQ("r10", board.GetCell(9, 1));
    EXPECT_EQ("r11", board.GetCell(10, 1));
    EXPECT_EQ("r2 \r\nr3 \r\nr4 \r\nr5 \r\nr6 \r\nr7 \r\nr8 \r\nr9 \r\nr10 \r\nr11 ",
              board.GetText());
}

TEST_F(ProgressBoardTest, ShowEveryWritesOnlyMultiplesOfTheStep)
{
    board.ShowEvery(2001, 1000);
    EXPECT_EQ("", board.GetText());
    board.ShowEvery(2000, 1000);
    EXPECT_EQ("2000 ", board.GetText());
    board.ShowEvery(5, 0);  // no step: nothing, and no division by zero
    EXPECT_EQ("2000 ", board.GetText());
}

TEST_F(ProgressBoardTest, RowsBelowTheCursorAreNotShown)
{
    board.Show(1, 0, "second", 0, 0);
    board.Move(-1, 2);
    EXPECT_EQ("", board.GetText());  // row 1 has no text yet
    board.SetText("first");
    EXPECT_EQ("first ", board.GetText());
}

// A tool that writes record numbers into the cell it finds and never takes them back, then a
// collection read that steps one column right for its count: the read must not show the tool's
// last number in front of its own.
TEST_F(ProgressBoardTest, EachLongOperationStartsFromAnEmptyBoard)
{
    int document = 0;
    int other = 0;
    {
        BusyGuard busy(&document);
        for (int record = 26300; record <= 26306; ++record) {
            board.SetInt(record);
        }
    }
    EXPECT_EQ("26306 ", board.GetText());  // left as it was until the next operation
    {
        BusyGuard busy(&document);
        EXPECT_EQ("", board.GetText());
        EXPECT_EQ(1, board.GetRow());
        EXPECT_EQ(1, board.GetColumn());
        board.Move(0, 1);
        board.SetInt(3000);
        {
            // An operation inside the running one (another document's) keeps the board.
            BusyGuard inner(&other);
            board.Show(0, 1, "SGF", 0, -1);
        }
        EXPECT_EQ("3000 SGF ", board.GetText());
    }
    // Outside every operation the board is left alone, as the stacking of nested operations
    // needs it.
    board.Reset();
    board.SetText("outer");
    board.Move(0, 1);
    board.SetText("inner");
    EXPECT_EQ("outer inner ", board.GetText());
}

}  // namespace

#include <gtest/gtest.h>

#include "formats/exchange/common/OffBoardPoints.h"
#include "support/TestSupport.h"

// Stones are named by their points, the first eight of a colour; a pair that is no point of any
// board is counted only.
TEST(OffBoardPoints, StonesAreNamedByTheirPoints)
{
    OffBoardPoints points;
    for (int x = 10; x <= 19; ++x) {
        points.AddStone(1, x, 3);
    }
    points.AddStone(2, -1, 4);
    points.AddStone(2, 26, 26);
    points.AddStone(0, 15, 15);
    points.AddMove(4);
    StringArray lines;
    points.Report(lines);
    ASSERT_EQ(3, lines.GetCount());
    EXPECT_SJIS_EQ(
        "盤外の黒の置石10個（10の三・11の三・12の三・13の三・14の三・15の三・16の三・17の三…）"
        "は読みません",
        lines[1]);
    EXPECT_SJIS_EQ("盤外の白の置石2個は読みません", lines[2]);
    EXPECT_SJIS_EQ("4手目の盤外の着手をパスとして読みました", lines[3]);
}

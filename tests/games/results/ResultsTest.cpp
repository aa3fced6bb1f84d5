/*
 * Checks how game results are ranked, stored and written as text, and how first-try accuracy is
 * counted. Ranks start at 1, and 0 means not ranked. A higher score goes first, and at equal
 * scores the lower time. The ranking table applies this order to a list of at most fifty, while
 * the record game places results at a rank it names itself.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "games/recordgame/MoveCounter.h"
#include "games/recordgame/RecordGameScore.h"
#include "games/results/RankingTable.h"
#include "games/results/ResultFile.h"
#include "games/results/ResultList.h"
#include "support/TestSupport.h"

namespace {

ResultList MakeList(std::initializer_list<std::pair<double, int>> entries)
{
    ResultList list;
    for (const auto& [score, time] : entries) {
        ResultRecord r;
        r.score = score;
        r.time = time;
        list.Add(r);
    }
    return list;
}

}  // namespace

TEST(ResultList, RankOfOrdersByScoreThenTime)
{
    const ResultList list = MakeList({{10, 50}, {8, 40}, {8, 60}});
    // The capacity decides the close cases: with 3 places the list is full, so 8/59 takes rank 3
    // by beating 8/60, but 7/0 beats nothing and gets 0. With 50 places the same 7/0 gets the free
    // rank 4.
    const struct {
        double score;
        int time;
        int capacity;
        int rank;
    } cases[] = {
        {8, 50, 50, 3},                                 // after 8/40, before 8/60
        {8, 60, 50, 4},                                 // equal to an entry: after it
        {11, 999, 50, 1},                               // a higher score wins whatever the time
        {10, 49, 50, 1},  {7, 0, 50, 4}, {7, 0, 3, 0},  // a full list passed by nothing: not ranked
        {8, 59, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + "/" + std::to_string(c.time));
        EXPECT_EQ(list.RankOf(c.score, c.time, c.capacity), c.rank);
    }
    // An empty list gives rank 1 even to a zero result, unless it has no places at all.
    EXPECT_EQ(ResultList().RankOf(0, 0, 50), 1);
    EXPECT_EQ(ResultList().RankOf(0, 0, 0), 0);
}

TEST(RankingTable, AddKeepsTheBestFiftyAndStampsTheResult)
{
    RankingTable table;
    EXPECT_EQ(table.Add(3, 100), 1);
    EXPECT_FALSE(table.list[1].playedAt.IsEmpty());
    EXPECT_EQ(table.list[1].dataNumber, 0);
    // These rank behind 3/100 with times 100 to 148, so 148 stands fiftieth and is the one pushed
    // out later, leaving 147 last.
    for (int i = 0; i < 49; ++i) {
        table.Add(2, 100 + i);
    }
    ASSERT_EQ(table.list.GetCount(), 50);
    // Worse than the fiftieth: nothing changes.
    EXPECT_EQ(table.Add(1, 0), 0);
    EXPECT_EQ(table.list.GetCount(), 50);
    // A new best result: the fiftieth drops out.
    EXPECT_EQ(table.Add(4, 0), 1);
    ASSERT_EQ(table.list.GetCount(), 50);
    EXPECT_EQ(table.list[50].time, 147);
}

TEST(RankingTable, InsertPadsAShortListForTheRecordGame)
{
    RankingTable table;
    ResultRecord r;
    r.score = 50;
    r.players = "●黒 ○白";
    // Ranks 1 and 2 do not exist yet, so blank records fill them.
    EXPECT_EQ(table.Insert(3, r).players, r.players);
    ASSERT_EQ(table.list.GetCount(), 3);
    EXPECT_EQ(table.list[1], ResultRecord());
    table.Insert(0, r);
    EXPECT_EQ(table.list.GetCount(), 3);
}

TEST(ResultRecord, TextLeavesOutZerosAndReadsTimeAsAReal)
{
    ResultRecord r;
    EXPECT_EQ(r.ToText(), "");
    r.dataNumber = 12;
    r.playedAt.Parse("2024/03/05_07:08:09");
    r.score = 2.5;
    r.time = 61;
    r.comment = "先生";
    r.players = "●a ○b";
    const std::string text = r.ToText();
    // A number is its tag, one digit for the length, then the value: "ds" 3 "2.5". A text first
    // gives how many digits its length has: "_m" 1 4, four Shift-JIS bytes for two characters.
    EXPECT_SJIS_EQ("in212_d2192024/03/05_07:08:09ds32.5it261_m14先生_f17●a ○b", text);
    ResultRecord back;
    back.FromText(text);
    EXPECT_EQ(back, r);
    // The record is reused on purpose: its data number 12 must return to 0 because this text has
    // none. The time 59.9 loses its fraction.
    back.FromText("_d2192024/03/05_07:08:09ds210dt459.9");
    EXPECT_EQ(back.time, 59);
    EXPECT_EQ(back.dataNumber, 0);
    EXPECT_EQ(back.score, 10.0);
}

TEST(MoveCounterList, AccuracyCountsFirstTriesOfSolvedMoves)
{
    RecordGameScore score;
    score.CountCorrect();  // no counter yet: nothing is kept
    EXPECT_EQ(score.counters.GetCount(), 0);
    score.NewCounter().moveNumber = 2;
    score.CountCorrect();
    score.NewCounter();
    score.CountWrong();
    score.CountCorrect();
    // This third move stays unsolved, so it is left out of the 2 in 1/2; the second was solved,
    // but only at its second try.
    score.NewCounter();
    EXPECT_EQ(score.state, RecordGameScore::kCounting);
    EXPECT_EQ(score.counters[2].tries, 2);
    EXPECT_EQ(score.counters[2].foundAtTry, 2);
    EXPECT_SJIS_EQ("1/2 正解率=50.0％", score.AccuracyText());
    EXPECT_EQ(score.RankAccuracy(), 1);
    score.Restart();
    EXPECT_SJIS_EQ("0/0 正解率=0.0％", score.AccuracyText());
}

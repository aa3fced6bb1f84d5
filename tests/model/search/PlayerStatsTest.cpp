/*
 * Checks how player statistics build up from added games and how a pair list behaves when its
 * length changes. The small builders make games that carry just names, codes and a winner. AddGame
 * feeds them into a PlayerStats, and the tests read back its rows, numbered from 1 in order of
 * first appearance.
 */
#include <gtest/gtest.h>

#include "model/record/PairList.h"
#include "model/search/PlayerStats.h"
#include "support/TestSupport.h"

namespace {

PlayerInfo Player(const char* name, const char* code = "")
{
    PlayerInfo player;
    player.name = name;
    player.code = code;
    return player;
}

GameInfo Game(const PlayerInfo& black, const PlayerInfo& white, int winner)
{
    GameInfo game;
    game.black = black;
    game.white = white;
    game.result.winner = winner;
    return game;
}

}  // namespace

TEST(PlayerStats, CountsEveryOutcomeForBothPlayers)
{
    PlayerStats stats;
    stats.AddGame(Game(Player("秀策"), Player("幻庵"), 1));
    stats.AddGame(Game(Player("幻庵"), Player("秀策"), 1));
    stats.AddGame(Game(Player("秀策"), Player("幻庵"), 3));
    stats.AddGame(Game(Player("秀策"), Player("幻庵"), 5));
    // Winner 2 gives the game to white, so 秀策 as black takes a second loss after the one as white
    // in the second game, and 幻庵 a second win.
    stats.AddGame(Game(Player("秀策"), Player("幻庵"), 2));
    ASSERT_EQ(2, stats.GetCount());
    const PlayerStatsRow& shusaku = stats[1];
    EXPECT_SJIS_EQ("秀策", shusaku.player.name);
    EXPECT_EQ(5, shusaku.games);
    EXPECT_EQ(1, shusaku.wins);
    EXPECT_EQ(2, shusaku.losses);
    EXPECT_EQ(1, shusaku.draws);
    EXPECT_EQ(1, shusaku.others);
    const PlayerStatsRow& genan = stats[2];
    EXPECT_EQ(2, genan.wins);
    EXPECT_EQ(1, genan.losses);
    for (int i = 1; i <= 2; ++i) {
        const PlayerStatsRow& row = stats[i];
        EXPECT_EQ(row.games, row.wins + row.losses + row.draws + row.others);
    }
    // Two players fill two rows, and reading past them must give an empty row.
    EXPECT_EQ(0, stats[3].games);
}

TEST(PlayerStats, RecognisesPlayersByCodeThenByName)
{
    PlayerStats stats;
    stats.AddGame(Game(Player("坂田栄男", "P1"), Player("坂田栄男"), 0));
    ASSERT_EQ(1, stats.GetCount());  // same name, no code on one side: one row
    // Both sides fall into the same row, so one game counts twice there.
    EXPECT_EQ(2, stats[1].games);
    EXPECT_EQ(2, stats[1].others);
    EXPECT_EQ("P1", stats[1].player.code);

    // A new code is still matched by name; a known code wins over a different name.
    stats.AddGame(Game(Player("坂田栄男", "P9"), Player("名人", "P1"), 1));
    ASSERT_EQ(1, stats.GetCount());
    EXPECT_EQ(4, stats[1].games);
    // Black is found by name and white by code P1, so this one row gets both the win and the loss.
    EXPECT_EQ(1, stats[1].wins);
    EXPECT_EQ(1, stats[1].losses);
    EXPECT_EQ(1, stats.FindByCode(Player("x", "P1")));
    EXPECT_EQ(0, stats.FindByCode(Player("坂田栄男")));
}

TEST(PlayerStats, EmptyNamesShareOneRow)
{
    PlayerStats stats;
    stats.AddGame(Game(Player(""), Player(""), 0));
    stats.AddGame(Game(Player(""), Player("呉清源"), 2));
    ASSERT_EQ(2, stats.GetCount());
    // Two come from the first game, where both sides are nameless, and one from the second.
    EXPECT_EQ(3, stats[1].games);
    EXPECT_EQ(1, stats[1].losses);
    EXPECT_EQ(2, stats[1].others);
}

TEST(PairList, SetCountGrowsWithZeroPairsAndShrinks)
{
    PairList pairs;
    pairs.Add(IntPair{3, 4});
    pairs.SetCount(3);
    ASSERT_EQ(3, pairs.GetCount());
    EXPECT_EQ((IntPair{3, 4}), pairs[1]);
    EXPECT_EQ((IntPair{0, 0}), pairs[3]);
    // Index 4 lies past the count of 3 yet still reads as a zero pair.
    EXPECT_EQ((IntPair{0, 0}), pairs[4]);
    pairs.SetCount(0);
    EXPECT_EQ(0, pairs.GetCount());
}

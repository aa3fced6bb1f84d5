/*
 * Tallies wins, losses, draws and other outcomes per player. A game is counted once from each
 * side: the player's row is looked up, or added when there is none, and the winner is then read
 * relative to the colour played. Row numbers start at 1, which leaves 0 free to mean that no row
 * was found.
 */
#include "model/search/PlayerStats.h"

#include "model/info/GameResult.h"

void PlayerStats::AddGame(const GameInfo& game)
{
    AddPlayerResult(game.black, game.result.winner, true);
    AddPlayerResult(game.white, game.result.winner, false);
}

PlayerStatsRow& PlayerStats::AddPlayerResult(const PlayerInfo& player, int winner, bool asBlack)
{
    int index = Find(player);
    if (index == 0) {
        PlayerStatsRow& added = AppendRow();
        added.Clear();
        added.player = player;
        index = GetCount();
    }
    PlayerStatsRow& row = rows_[index];
    ++row.games;
    const int ownWin = asBlack ? GameResult::kBlackWins : GameResult::kWhiteWins;
    const int ownLoss = asBlack ? GameResult::kWhiteWins : GameResult::kBlackWins;
    if (winner == ownWin) {
        ++row.wins;
    } else if (winner == ownLoss) {
        ++row.losses;
    } else if (winner == GameResult::kDraw) {
        ++row.draws;
    } else {
        ++row.others;
    }
    return row;
}

// A player whose code is in no row still joins the first row with the same name.
int PlayerStats::Find(const PlayerInfo& player) const
{
    int index = FindByCode(player);
    return index != 0 ? index : FindByName(player);
}

int PlayerStats::FindByCode(const PlayerInfo& player) const
{
    // Empty codes compare equal, so without this test players lacking a code would all share the
    // first row that lacks one.
    if (player.code.empty()) {
        return 0;
    }
    for (int i = 1; i <= GetCount(); ++i) {
        if (rows_[i].player.code == player.code) {
            return i;
        }
    }
    return 0;
}

int PlayerStats::FindByName(const PlayerInfo& player) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (rows_[i].player.name == player.name) {
            return i;
        }
    }
    return 0;
}

PlayerStatsRow& PlayerStats::AppendRow()
{
    rows_.Add(PlayerStatsRow());
    return rows_[GetCount()];
}

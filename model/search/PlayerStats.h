#pragma once

#include "foundation/containers/OneBasedList.h"
#include "model/info/GameInfo.h"
#include "model/info/PlayerInfo.h"

// The games of one player and how they ended; games = wins + losses + draws + others.
struct PlayerStatsRow {
    PlayerInfo player;  // as first met
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int others = 0;  // no result, no contest, suspended, both lose, other

    void Clear() { *this = PlayerStatsRow(); }
};

// Win and loss counts of every player of a collection, one row per player in the order the
// players were first met. A player is recognised by the player code when the record has one,
// else by the name.
class PlayerStats {
public:
    PlayerStats() = default;

    int GetCount() const { return rows_.GetCount(); }
    // Row i; the default row (empty player, counters 0) outside 1..n.
    const PlayerStatsRow& operator[](int i) const { return rows_[i]; }

    // Counts the game for black and for white.
    void AddGame(const GameInfo& game);
    PlayerStatsRow& AddPlayerResult(const PlayerInfo& player, int winner, bool asBlack);
    // By code when a row has it, else by name; 0 when neither finds a row.
    int Find(const PlayerInfo& player) const;
    int FindByCode(const PlayerInfo& player) const;
    int FindByName(const PlayerInfo& player) const;
    PlayerStatsRow& AppendRow();

private:
    OneBasedList<PlayerStatsRow> rows_;
};

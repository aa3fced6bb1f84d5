#pragma once

#include <string>
#include <string_view>

#include "model/info/RareText.h"
#include "model/rules/BoardSize.h"
#include "model/rules/SetupStones.h"

// The conditions of a game. Tagged text: "b" board size (only when not 19 x 19), "s" setup
// stones (only when there is a stone), "t" first player (1 black, 2 white), "k" komi in points
// (negative for reverse komi), "m" a note. Because the first player defaults to 1, the text is
// never empty in practice.
//
// The setup stones, the board and the first player stand last, in this order, so that with the
// record's main line after them (see GameInfo, RecordInfo) everything the opening search reads
// of a record (the setup lists' stamp and size, the board, the first player, the main line's
// size and stamp) lies within about a hundred bytes.
struct RulesInfo {
    double komi = 0.0;
    RareText note;
    SetupStones setup;
    BoardSize boardSize;
    int firstPlayer = 1;

    bool operator==(const RulesInfo&) const = default;

    void Clear() { *this = RulesInfo(); }
    std::string Save() const;
    void Load(std::string_view text);

    // "コミ ６目半", "逆コミ５目"; empty without komi.
    std::string KomiText() const;
    // The number of stones ("２子"), the komi and the note, separated by blanks.
    std::string HandicapKomiText() const;
};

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
struct RulesInfo {
    BoardSize boardSize;
    SetupStones setup;
    int firstPlayer = 1;
    double komi = 0.0;
    RareText note;

    bool operator==(const RulesInfo&) const = default;

    void Clear() { *this = RulesInfo(); }
    std::string Save() const;
    void Load(std::string_view text);

    // "コミ ６目半", "逆コミ５目"; empty without komi.
    std::string KomiText() const;
    // The number of stones ("２子"), the komi and the note, separated by blanks.
    std::string HandicapKomiText() const;
};

#pragma once

#include <string>
#include <string_view>

#include "model/info/GameDates.h"
#include "model/info/GameResult.h"
#include "model/info/PlayerInfo.h"
#include "model/info/RarePart.h"
#include "model/info/RareText.h"
#include "model/info/RulesInfo.h"
#include "model/info/TimeSettings.h"

// The game information of a record. Tagged text, in this order: "t" title, "d" dates,
// "k" event, "p" place, "b" black, "w" white, "r" staff, "j" rules, "m" time, "a" result,
// "s" note. A nested record is written as a text field and left out when it is empty (or not
// set). The staff and the time settings, which most games leave empty, are rare parts: read
// them with "->", change them through Edit() (see RarePart.h); the title and the note are rare
// texts.
struct GameInfo {
    RareText title;
    GameDates dates;
    EventInfo event;
    PlaceInfo place;
    PlayerInfo black;
    PlayerInfo white;
    RarePart<StaffInfo> staff;
    RarePart<TimeSettings> time;
    GameResult result;
    RareText note;
    // Last, next to the record's main line (see RulesInfo).
    RulesInfo rules;

    void Clear();
    std::string Save() const;
    // A blank text clears.
    void Load(std::string_view text);

    // The first day (YYYY/MM/DD) and both players' names, joined; a key text of the game.
    std::string DatePlayersText() const;
    // The title, a blank and the event without its code.
    std::string TitleEventText() const;
    // "●" black's line, " ○" white's line.
    std::string PlayersText() const;
};

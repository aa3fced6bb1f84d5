#pragma once

#include <string>
#include <string_view>

#include "app/EntryTextList.h"

// One user configuration of the problem games, as the settings file holds it. Until the games
// read its fields, the entry keeps its text exactly as read and writes it back unchanged.
struct GameSettings {
    std::string storedText;

    std::string ToText() const { return storedText; }
    void FromText(std::string_view text) { storedText = text; }
};

// The user's game configurations (entry 1 the first, entry 2 the second).
class GameSettingsList : public EntryTextList<GameSettings> {};

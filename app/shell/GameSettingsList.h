#pragma once

#include "app/shell/EntryTextList.h"
#include "app/shell/GameSettings.h"

// The user's game configurations (entry 1 the first, entry 2 the second), kept in the settings
// file as one text field per entry.
class GameSettingsList : public EntryTextList<GameSettings> {
public:
    // Appends entries until the list holds n; each new entry has the defaults of a game and no
    // problems asked.
    void GrowTo(int n)
    {
        while (GetCount() < n) {
            AppendDefault().SetDefaults();
        }
    }
};

/*
 * Appends default entries and joins the entries' texts into one tagged buffer in list order.
 */
#include "app/GameSettingsList.h"

#include "foundation/TaggedFields.h"

GameSettings& GameSettingsList::AppendDefault()
{
    Add(GameSettings());
    // Entries count from 1, so the count is the new entry's index.
    return (*this)[GetCount()];
}

std::string GameSettingsList::ToText() const
{
    TaggedFields fields;
    for (const GameSettings& entry : *this) {
        fields.PutText(entry.ToText());
    }
    return fields.TakeBuffer();
}

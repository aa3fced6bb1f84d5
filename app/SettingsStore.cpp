/*
 * Moves the program's settings between the settings file and the records that the store's pointers
 * name. Load and Save both go through Exchange, with `read` giving the direction, so reading and
 * writing visit the same records in the same order. A null pointer leaves its record out. The
 * recent data and the game configurations are lists, each stored as one text value of tagged
 * fields and split again by ForEachText.
 */
#include "app/SettingsStore.h"

#include "app/AppConfig.h"
#include "app/ColumnTable.h"
#include "app/GameSettingsList.h"
#include "app/PlaySettings.h"
#include "app/PrintSettings.h"
#include "app/RecentDataList.h"
#include "formats/DataListModel.h"
#include "foundation/PropertyList.h"
#include "foundation/SettingsFile.h"
#include "foundation/TaggedFields.h"
#include "ui/AppEnvironment.h"
#include "ui/BoardDisplaySettings.h"

namespace {

// The same key serves both directions; after a change here, values saved under the old key would
// no longer be found.
constexpr const char* kCollectionKey = "DataFileName";
constexpr const char* kRecentDataKey = "DataViewPoin";
constexpr const char* kGameSettingsKey = "GameUserSettei";

// Calls `add(text)` for each text field of the value, up to the first field that is not one
// (a damaged value gives what stands before the damage).
template <typename Add>
void ForEachText(const std::string& value, Add add)
{
    TaggedFields fields(value);
    while (fields.HasMore()) {
        const int at = fields.Cursor();
        // The field is checked before Next takes it. With a damaged third field, `add` has run for
        // the first two and the rest of the value is dropped.
        if (value[at] != '_' || fields.FieldAt(at).position == 0) {
            return;
        }
        add(fields.Next());
    }
}

}  // namespace

void SettingsStore::Load()
{
    SettingsFile file(path);
    file.Load();
    Exchange(file.List(), true);
}

bool SettingsStore::Save()
{
    // The list starts from a new SettingsFile that is not loaded first, so a record whose pointer
    // is null puts nothing into it.
    SettingsFile file(path);
    Exchange(file.List(), false);
    return file.Save();
}

void SettingsStore::Exchange(PropertyList& list, bool read)
{
    // Each record is optional on its own: a caller that sets just some pointers still exchanges
    // those.
    if (appConfig != nullptr) {
        appConfig->ExchangeListSettings(list, read);
    }
    if (columns != nullptr) {
        columns->Exchange(list, read);
    }
    if (playSettings != nullptr) {
        playSettings->Exchange(list, read);
    }
    if (boardSettings != nullptr) {
        boardSettings->Serialize(list, read);
    }
    if (environment != nullptr) {
        environment->Serialize(list, read);
    }
    if (listModel != nullptr) {
        listModel->IoSelectedNumber(list, read);
    }
    if (printSettings != nullptr) {
        printSettings->Exchange(list, read);
    }
    ExchangeCollectionPath(list, read);
    ExchangeRecentData(list, read);
    ExchangeGameSettings(list, read);
}

void SettingsStore::ExchangeCollectionPath(PropertyList& list, bool read)
{
    if (collectionPath == nullptr) {
        return;
    }
    if (read) {
        list.GetInto(kCollectionKey, *collectionPath);
    } else {
        list.SetString(kCollectionKey, *collectionPath);
    }
}

void SettingsStore::ExchangeRecentData(PropertyList& list, bool read)
{
    if (recentData == nullptr) {
        return;
    }
    if (!read) {
        list.SetString(kRecentDataKey, recentData->ToText());
        return;
    }
    // Emptying the list first makes a second Load replace the entries instead of adding them
    // again. A value without any valid field leaves the list empty.
    recentData->Clear();
    ForEachText(list.GetString(kRecentDataKey),
                [this](const std::string& text) { recentData->AppendDefault().FromText(text); });
}

void SettingsStore::ExchangeGameSettings(PropertyList& list, bool read)
{
    if (gameSettingsList == nullptr) {
        return;
    }
    if (!read) {
        // The whole list becomes one string under one key, with a field for each entry.
        list.SetString(kGameSettingsKey, gameSettingsList->ToText());
        return;
    }
    gameSettingsList->Clear();
    // AppendDefault returns the entry it has just added, and that entry then takes its text from
    // the field, so the order in the file becomes the order in the list.
    ForEachText(list.GetString(kGameSettingsKey), [this](const std::string& text) {
        gameSettingsList->AppendDefault().FromText(text);
    });
}

/*
 * Moves the program's settings between the objects that hold them and one file. Load and Save both
 * go through Exchange, whose read flag picks the direction, so a key is handled in the same place
 * both ways. The store owns none of the groups: it works through pointers set from outside, which
 * must stay valid during the call.
 */
#include "app/shell/SettingsStore.h"

#include "app/shell/AppConfig.h"
#include "app/shell/ColumnTable.h"
#include "app/shell/GameSettingsList.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/PrintSettings.h"
#include "app/shell/RecentDataList.h"
#include "formats/collection/DataListModel.h"
#include "foundation/files/kinds/SettingsFile.h"
#include "foundation/text/PropertyList.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/AppEnvironment.h"

namespace {

constexpr const char* kCollectionKey = "DataFileName";
constexpr const char* kRecentDataKey = "DataViewPoin";
constexpr const char* kGameSettingsKey = "GameUserSettei";

// A list key: reading always replaces the list (emptied when the key is missing).
template <typename List>
void ExchangeList(PropertyList& list, bool read, const char* key, List* entries)
{
    if (entries == nullptr) {
        return;
    }
    if (read) {
        entries->FromText(list.GetString(key));
    } else {
        list.SetString(key, entries->ToText());
    }
}

}  // namespace

void SettingsStore::Load()
{
    SettingsFile file(path);
    file.Load();
    // Runs even when nothing could be loaded, since the two lists still have to be emptied then.
    Exchange(file.List(), true);
}

bool SettingsStore::Save(int* error)
{
    SettingsFile file(path);
    // The old file is not loaded first, so the list holds just the keys that the groups set here.
    // A group left null therefore loses its keys in the saved file.
    Exchange(file.List(), false);
    return file.Save(error);
}

void SettingsStore::Exchange(PropertyList& list, bool read)
{
    // When writing, the order of these calls becomes the order of the keys.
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
    ExchangeList(list, read, kRecentDataKey, recentData);
    ExchangeList(list, read, kGameSettingsKey, gameSettingsList);
}

void SettingsStore::ExchangeCollectionPath(PropertyList& list, bool read)
{
    if (collectionPath == nullptr) {
        return;
    }
    if (read) {
        // Unlike the lists, the path keeps its present value when the key is missing.
        list.GetInto(kCollectionKey, *collectionPath);
    } else {
        list.SetString(kCollectionKey, *collectionPath);
    }
}

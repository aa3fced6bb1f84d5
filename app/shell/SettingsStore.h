#pragma once

#include <string>

struct AppConfig;
class ColumnTable;
class DataListModel;
class GameSettingsList;
class PropertyList;
class RecentDataList;
struct AppEnvironment;
struct BoardDisplaySettings;
struct PlaySettings;
struct PrintSettings;

// Reads and writes the settings file "設定.ini": every settings group of the program in one
// fixed order, each through one exchange that serves both directions. A group whose pointer is
// null is skipped.
class SettingsStore {
public:
    std::string path;
    AppConfig* appConfig = nullptr;
    ColumnTable* columns = nullptr;
    PlaySettings* playSettings = nullptr;
    BoardDisplaySettings* boardSettings = nullptr;
    PrintSettings* printSettings = nullptr;
    AppEnvironment* environment = nullptr;
    DataListModel* listModel = nullptr;
    std::string* collectionPath = nullptr;
    RecentDataList* recentData = nullptr;
    GameSettingsList* gameSettingsList = nullptr;

    // Reads the file (a missing or unreadable file reads as empty: every field keeps its value,
    // the two lists become empty).
    void Load();
    // Rewrites the file with exactly the program's keys, in order; keys of other programs are
    // not kept. False, with the old file in place, when it could not be written (the caller
    // reports it by the file's name), with the system's error number of the call that failed
    // in `error` when given.
    bool Save(int* error = nullptr);
    void Exchange(PropertyList& list, bool read);

private:
    void ExchangeCollectionPath(PropertyList& list, bool read);
};

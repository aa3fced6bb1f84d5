#pragma once

class CodeTable;
class CollectionDocument;
class DataListModel;
class GameSettingsList;
class InternalClipboard;
class SymbolSet;
struct AppConfig;
struct BoardDisplaySettings;
struct GameRecord;
struct PlaySettings;
struct PrintSettings;

// What a child dialog of the database window receives before it runs. Every pointer refers to
// an object of the database window (the configuration: of the start dialog); a dialog never
// frees them and never keeps them after it returns. A dialog may hand its context on.
struct DialogContext {
    AppConfig* appConfig = nullptr;
    PlaySettings* playSettings = nullptr;
    BoardDisplaySettings* boardSettings = nullptr;
    PrintSettings* printSettings = nullptr;
    CollectionDocument* document = nullptr;
    DataListModel* listModel = nullptr;
    // The record of the list's current row, inside the document; null when the row holds none.
    GameRecord* record = nullptr;
    InternalClipboard* clipboard = nullptr;
    CodeTable* phrases = nullptr;
    SymbolSet* symbols = nullptr;
    GameSettingsList* gameSettingsList = nullptr;
};

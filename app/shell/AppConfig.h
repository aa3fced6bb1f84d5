#pragma once

#include <cstdint>
#include <string>

class PropertyList;

// The program configuration: owned by the start dialog, lent by pointer to every window. The
// start dialog gives it its start-up values; seven of its fields are user choices kept in the
// settings file.
struct AppConfig {
    // What the start dialog does once it is open.
    static constexpr int kShowButtons = 0;
    static constexpr int kOpenDatabase = 1;
    static constexpr int kOpenGeneralGame = 2;

    // The product title in front of the maker's name, and the title used without one.
    static constexpr const char* kProductTitle = "棋譜Kurabox";
    static constexpr const char* kUnsetTitle = "未設定";
    static constexpr const char* kMakerSuffix = "  By Varendholt";

    int autoStart = kShowButtons;
    std::string startPicture;
    std::string title;
    uint8_t guiPictureOn = 0;
    std::string guiPicture;
    int databaseMenu = 0;
    int editorMenu = 0;
    int replayMenu = 0;
    int recordGameMenu = 0;
    std::string dataFolder;
    std::string defaultCollection;
    std::string helpFile;
    int newRecordKind = 9;
    uint8_t encipherOnSave = 0;
    uint8_t editingEnabled = 0;
    uint8_t generalGameEnabled = 0;
    uint8_t systemView = 0;
    int infoLineHeight = 30;
    // Saved: the first character codes of two combo box choices, the quick-view check box, the
    // add-to-collection target and three game and information-dialog choices.
    int addInputKind = 0;
    int doubleClickAction = 0;
    uint8_t quickView = 0;
    std::string addTargetPath;
    uint8_t gameAutoNext = 0;
    uint8_t gameSound = 1;
    int overallInfoStartMove = 10;

    // The values the start dialog gives before any window reads them; the title is the product
    // title, to which the start dialog appends the maker's name.
    void SetStartupValues();
    // Reads (`read`) or writes the seven saved fields, in the settings file's order.
    void ExchangeListSettings(PropertyList& list, bool read);
};

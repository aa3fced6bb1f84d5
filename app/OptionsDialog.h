#pragma once

#include <cstdint>

#include "ui/canvas/CanvasButton.h"
#include "ui/controls/AppEnvironment.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/ComboBoxCtl.h"
#include "ui/controls/SkinLayout.h"

struct BoardDisplaySettings;
struct PlaySettings;

// "オプション設定": the board display, the stone sound, continuous fast-forward and the
// background picture, on two pages under a tab control. It changes the caller's shared records
// in place (written to the settings file at exit): OK takes the controls' values, "初期化"
// resets the records at once (a later Cancel does not undo it).
class OptionsDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 174;
    static constexpr const char* kHelpPage = "DlogOption";
    static constexpr int kTabs = 237;
    static constexpr int kBoardPage = 1059;
    static constexpr int kGeneralPage = 213;
    static constexpr int kCoordinates = 242;
    static constexpr int kCandidates = 238;
    static constexpr int kMoveNumbers = 239;
    static constexpr int kLastMove = 240;
    static constexpr int kStoneSound = 244;
    static constexpr int kContinuousStep = 246;
    static constexpr int kBoardKind = 241;
    static constexpr int kBoardColour = 1009;
    static constexpr int kPictureOn = 245;
    static constexpr int kPictureFile = 253;
    static constexpr int kBrowse = 1011;
    static constexpr int kReset = 1010;

    PlaySettings* playSettings = nullptr;
    BoardDisplaySettings* boardSettings = nullptr;
    AppEnvironment environmentAtStart;
    uint8_t okPressed = 0;
    uint8_t backgroundChanged = 0;
    PagedLayout pages;
    ComboBoxCtl boardKind;
    CanvasButton colourButton;

    explicit OptionsDialog(Window* parent = nullptr);

    // Every control from the three records.
    void ShowSettings();
    // Where the picture browser starts: the program's "bmp/" for a blank text, else the
    // text's folder (up to and including its last "/").
    static std::string BrowseFolder(const std::string& pictureText);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;

private:
    void ShowSwatch(Rgb colour);
    void ChooseColour();
    void BrowsePicture();
    void ResetSettings();
};

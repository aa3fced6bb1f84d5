#pragma once

#include "platform/windows/Dialog.h"
#include "ui/board/views/BoardView.h"
#include "ui/controls/ComboBoxCtl.h"
#include "ui/controls/StaticLabel.h"
#include "ui/draw/FontLabel.h"

struct AppEnvironment;
struct RulesInfo;

// "置石設定": the setup stones of a record placed on a board, a left click toggling a black
// stone and a right click a white one. OK writes the board's stones into `rules`; Cancel leaves
// them. The turn value carried with the setup stones is kept.
class HandicapDialog : public Dialog {
public:
    static constexpr int kResourceId = 178;
    static constexpr const char* kHelpPage = "Dlog置石編集";
    static constexpr int kBoard = 1002;
    static constexpr int kPatterns = 201;
    static constexpr int kClear = 1009;
    static constexpr int kSwapColours = 1010;
    static constexpr int kCounts = 1028;
    static constexpr int kPatternLabel = 1059;

    AppEnvironment* environment = nullptr;
    RulesInfo* rules = nullptr;
    StaticLabel counts;
    ComboBoxCtl patterns;
    FontLabel patternLabel;
    BoardView board;

    explicit HandicapDialog(Window* parent = nullptr);

    // "黒 = 5\r\n白 = 0".
    static std::string CountText(int black, int white);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;

private:
    void FillPatterns();
    void PlacePattern();
    void RedrawBoard();
};

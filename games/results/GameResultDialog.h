#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/info/GameInfo.h"
#include "ui/canvas/TextLogWnd.h"
#include "ui/controls/BaseDialog.h"

// "ゲームの結果": the end of a game in a panel of lines: the comment, the rank, the counts with
// the accuracy, the distance, the time and the played game. The caller sets the inputs;
// nothing is read back.
class GameResultDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 149;
    static constexpr int kPanelId = 1028;

    TextLogWnd panel;
    std::string comment;
    uint8_t showRank = 0;
    uint8_t showAccuracy = 1;
    uint8_t showCorrectCount = 0;
    // The place the result took in the ranking file, and the places above it whose results
    // could not be read ("10〜12位"; empty for none), counted in it.
    int rank = 0;
    std::string unreadAbove;
    // Answered correctly, of `problemCount`: the line ending "問正解" and the accuracy.
    int correctCount = 0;
    int problemCount = 0;
    // The score shown as "走破距離" (the general game's score).
    int distance = 0;
    int totalSeconds = 0;
    // The played record's game information (the record game); none when null.
    const GameInfo* gameInfo = nullptr;

    explicit GameResultDialog(Window* parent = nullptr);

    // The panel's lines, in order; the players take two lines where one does not fit the panel
    // as it is laid out.
    std::vector<std::string> Lines();

protected:
    bool OnInitDialog() override;
};

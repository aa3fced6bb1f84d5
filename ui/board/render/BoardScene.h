#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/Color.h"
#include "model/info/GameInfo.h"
#include "model/record/EvalList.h"
#include "model/rules/Position.h"
#include "ui/board/BoardDisplaySettings.h"

class StoneBitmaps;

// What one board control draws: the position, its labels and information, the texts around
// it and the display settings. The pointers start at the scene's own members and are pointed
// at shared objects when the control is bound, so a scene is neither copied nor moved.
class BoardScene {
public:
    StoneBitmaps* stones = nullptr;
    EvalLists* labels = &ownLabels;
    EvalLists ownLabels;
    Position* position = &ownPosition;
    Position ownPosition;
    GameInfo* info = &ownInfo;
    GameInfo ownInfo;
    std::string firstText;
    std::string lastText;
    // Markup text drawn over the board's upper left when not blank.
    std::string caption;
    BoardDisplaySettings* settings = &ownSettings;
    BoardDisplaySettings ownSettings;
    uint8_t printEvaluation = 0;
    uint8_t printHeader = 0;
    Color pageColour;
    Color panelColour;
    int scalePercent = 100;
    uint8_t printing = 0;
    // The scene is a printed page (its preview or the paper): move numbers keep the paper's
    // proportion to the stones, whatever size in pixels the page is drawn at.
    uint8_t page = 0;

    BoardScene() { ResetStyle(); }
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    void ResetStyle();
    // Makes the stone pictures (when there are any) for the cell size and the settings.
    void PrepareStones(int cellSize);

    const BoardDisplaySettings& Settings() const { return *settings; }
    const Position& GetPosition() const { return *position; }
};

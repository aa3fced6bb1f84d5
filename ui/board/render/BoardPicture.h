#pragma once

#include <string>

#include "ui/board/render/BoardScene.h"
#include "ui/draw/CellPainter.h"

class GameRecord;

// One record's position drawn into any rectangle (a thumbnail): drawn stones on a hatched
// board, no stone pictures.
class BoardPicture {
public:
    CellPainter target;
    // The main-line moves played; 999 plays them all, 0 shows the start position.
    int moveCount = 999;
    // When not blank, played instead of the main line.
    std::string moveText;
    BoardScene scene;

    BoardPicture() { Reset(); }

    void Reset();
    void SetRecord(const GameRecord& record);
    void Render();
};

/*
 * Resets a scene's print and colour values, and passes the cell size and display settings on to
 * the stone pictures when it has any.
 */
#include "ui/board/render/BoardScene.h"

#include "ui/board/stones/StoneBitmaps.h"

void BoardScene::ResetStyle()
{
    printEvaluation = 0;
    printHeader = 0;
    pageColour.Set(255, 255, 255);
    panelColour.Set(200, 200, 200);
    scalePercent = 100;
    printing = 0;
}

void BoardScene::PrepareStones(int cellSize)
{
    if (stones == nullptr) {
        return;
    }
    const BoardDisplaySettings& s = *settings;
    stones->Prepare(cellSize, s.boardType, printing != 0, s.boardColour, s.printStoneMode);
}

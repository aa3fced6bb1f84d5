/*
 * Rebuilds a record's position in the picture's own scene and paints it through a renderer made
 * for that one drawing, so SetRecord has to come before Render.
 */
#include "ui/board/render/BoardPicture.h"

#include "foundation/text/StrUtil.h"
#include "model/record/GameRecord.h"
#include "ui/board/render/BoardRenderer.h"

void BoardPicture::Reset()
{
    scene.ResetStyle();
    scene.ownPosition = Position();
    scene.settings->bitmapStones = 0;
}

void BoardPicture::SetRecord(const GameRecord& record)
{
    scene.settings->boardType = BoardDisplaySettings::kHatchedBoard;
    Position& position = *scene.position;
    position.Reset();
    position.size = record.game.rules.boardSize;
    // Setup stones go down first, because the moves are played onto them.
    position.points.ApplySetupStones(record.game.rules.setup);
    const MoveList moves =
        StrUtil::IsBlank(moveText) ? record.mainLine.Left(moveCount) : MoveList(moveText);
    position.PlayMoveList(moves, record.game.rules.firstPlayer, 1);
}

void BoardPicture::Render()
{
    BoardRenderer renderer(target);
    renderer.scene = &scene;
    renderer.LayoutAndRender();
}

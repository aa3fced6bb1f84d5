/*
 * Draws a single board point as a control of its own, in layers: the board's surface, then the
 * point from `cell`, then the selection marks. The bitmap is made at the first paint, and a resize
 * draws the content again.
 */
#include "ui/board/views/SmallBoardView.h"

#include <algorithm>

#include "ui/board/render/BoardFillPainter.h"
#include "ui/board/render/PointPainter.h"
#include "ui/board/stones/StoneBitmaps.h"

void SmallBoardView::Redraw()
{
    if (!IsReady()) {
        return;
    }
    BoardDisplaySettings& s = *scene.settings;
    // The stone must fit the shorter side: a 50 by 40 canvas with a `cellReduction` of 2 gives 40
    // - 2 - 4 = 34.
    const int side = std::min(canvas.rect.Width(), canvas.rect.Height()) - s.cellReduction - 4;
    scene.PrepareStones(side);
    if (s.boardType == BoardDisplaySettings::kTransparentBoard) {
        DrawBackgroundOrFace();
    }
    Color black;
    if (s.boardType == BoardDisplaySettings::kNormalBoard) {
        BoardFillPainter(canvas, BoardDisplaySettings::kNormalBoard, s.boardColour, s.bevelWidth)
            .Draw();
    } else if (s.boardType == BoardDisplaySettings::kTransparentBoard) {
        canvas.Inset(1, 1).Frame(1, black);
    }
    // With no cell set, the control shows just its board surface.
    if (cell == nullptr) {
        return;
    }
    const StoneWorkPair* pair = scene.stones != nullptr ? &scene.stones->pair : nullptr;
    PointPainter(canvas, pair, &scene, cell).Draw();
    // The dots go on last, since the point's drawing would otherwise cover them.
    if (cell->flags.selected) {
        Color white;
        white.Set(255, 255, 255);
        canvas.DiagonalDots(white, s.selectionHatchSpacing);
    }
}

void SmallBoardView::OnPaint()
{
    if (!IsReady()) {
        EnsureOffscreen();
        Redraw();
    }
    CanvasWnd::OnPaint();
}

void SmallBoardView::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Redraw();
    InvalidateAll();
}

void SmallBoardView::OnLButtonDblClk(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();
}

#pragma once

#include "model/rules/PointCell.h"
#include "ui/board/render/BoardScene.h"
#include "ui/canvas/CanvasWnd.h"

// A small control that shows one special-move cell of the position (the pass, or one of the
// two further special moves) as one large stone with its marks; clicks go to the dialog.
class SmallBoardView : public CanvasWnd {
public:
    BoardScene scene;
    // The cell shown; none until bound.
    const PointCell* cell = nullptr;

    void Redraw();

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnLButtonDblClk(unsigned keys, PixelPoint point) override;
};

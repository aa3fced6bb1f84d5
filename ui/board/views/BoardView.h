#pragma once

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardScene.h"
#include "ui/canvas/CanvasWnd.h"

// The board control of every board dialog: draws its scene, reports clicks to the dialog
// (1025 left, 1028 right), and in its other modes places setup stones or drags a selection.
class BoardView : public CanvasWnd {
public:
    static constexpr int kPlain = 1;
    static constexpr int kSetupStones = 2;
    static constexpr int kDragRectangle = 3;

    BoardScene scene;
    int mode = kPlain;
    BoardGeometry geometry;
    // Board points: where the drag began (left, top) and the current point (right, bottom).
    Rect dragRect;
    bool dragging = false;

    BoardView();

    // Lays out and renders the scene into the offscreen bitmap (nothing before it exists).
    void Redraw();
    // The record point under the last mouse position; (0, 0) off the board.
    Point PointFromMouse() const;

protected:
    void OnSize(int width, int height) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    void OnLButtonUp(unsigned keys, PixelPoint point) override;
    void OnLButtonDblClk(unsigned keys, PixelPoint point) override;
    void OnRButtonDown(unsigned keys, PixelPoint point) override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;

private:
    void ToggleSetupStone(int colour);
    void SelectDragRectangle();
};

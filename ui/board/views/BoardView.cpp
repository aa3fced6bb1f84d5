#include "ui/board/views/BoardView.h"

#include "ui/board/render/BoardRenderer.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace {

constexpr int kBlack = 1;
constexpr int kWhite = 2;

}  // namespace

BoardView::BoardView()
{
    scene.ResetStyle();
}

void BoardView::Redraw()
{
    if (!IsReady()) {
        return;
    }
    geometry.Layout(canvas.rect, scene);
    BoardDisplaySettings& s = *scene.settings;
    scene.PrepareStones(geometry.CellSize());
    // A transparent board shows the window under it, and so does the room beside a board
    // that keeps its shape.
    DrawBackgroundOrFace();
    s.enabled = IsEnabled() ? 1 : 0;
    BoardRenderer renderer(canvas);
    renderer.pair = scene.stones != nullptr ? &scene.stones->pair : nullptr;
    renderer.scene = &scene;
    renderer.geometry = &geometry;
    renderer.Render();
}

Point BoardView::PointFromMouse() const
{
    const Point mouse = LastMouse();
    Point shown;
    if (geometry.Contains(mouse)) {
        shown = geometry.PixelToPoint(mouse);
    }
    Move move;
    move.SetFromPair(shown.x, shown.y);
    const Move record = scene.Settings().TransformPoint(move, scene.GetPosition().size.x, false);
    return record.ToDisplayPair();
}

void BoardView::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Redraw();
    InvalidateAll();
}

void BoardView::ToggleSetupStone(int colour)
{
    const Point p = PointFromMouse();
    const Move move = Move::At(p.x, p.y);
    if (!move.IsBoardPoint()) {
        return;  // a click beside the board
    }
    scene.position->points.CellAt(move).info.ToggleSetupStone(colour);
    Redraw();
    InvalidateAll();
}

void BoardView::OnLButtonDown(unsigned keys, PixelPoint point)
{
    // The press itself says where the mouse is, even when no move came before it.
    mouseX = point.x;
    mouseY = point.y;
    CanvasWnd::OnLButtonDown(keys, point);
    if (mode == kSetupStones) {
        ToggleSetupStone(kBlack);
    } else if (mode == kDragRectangle) {
        const Point p = PointFromMouse();
        dragRect.Set(p.x, p.y, p.x, p.y);
        dragging = true;
    }
}

void BoardView::OnLButtonUp(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();
    dragging = false;
}

void BoardView::OnLButtonDblClk(unsigned /*keys*/, PixelPoint /*point*/)
{
    Default();  // the board view reports single presses only
}

void BoardView::OnRButtonDown(unsigned keys, PixelPoint point)
{
    mouseX = point.x;
    mouseY = point.y;
    CanvasWnd::OnRButtonDown(keys, point);
    if (mode == kSetupStones) {
        ToggleSetupStone(kWhite);
    }
}

void BoardView::OnMouseMove(unsigned keys, PixelPoint point)
{
    CanvasWnd::OnMouseMove(keys, point);
    if (mode != kDragRectangle || !dragging) {
        return;
    }
    const Point p = PointFromMouse();
    // Beside the board the selection keeps its last corner.
    if (p.x < 1 || p.y < 1 || p == dragRect.BottomRight()) {
        return;
    }
    dragRect.SetBottomRight(p);
    SelectDragRectangle();
    Redraw();
    InvalidateAll();
}

void BoardView::SelectDragRectangle()
{
    Rect r = dragRect;
    r.Normalize();
    scene.position->points.SelectRect(r);
}

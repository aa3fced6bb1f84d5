/*
 * Paints setup positions as small boards, row by row, into one canvas. All cells share one scene,
 * position and geometry, which `DrawProblem` refills for each problem, so after a draw they hold
 * the last one painted.
 */
#include "ui/board/views/ProblemGrid.h"

#include "ui/board/render/BoardRenderer.h"
#include "ui/board/stones/StoneBitmaps.h"

void ProblemGrid::Draw()
{
    // The layout is worked out before the bitmap is checked, so `rows`, `columns` and
    // `problemCount` are up to date even when nothing can be drawn.
    grid.area = ClientRect();
    grid.cellSize.Set(cellSize, cellSize);
    problemCount = problems.GetCount();
    columns = grid.ColumnCount();
    rows = grid.RowCount();
    if (!IsReady()) {
        return;
    }
    Color panel;
    panel.Set(200, 200, 220);
    canvas.Fill(panel);
    int number = firstShown;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            // With `firstShown` 5 and 6 problems, two cells are drawn and the rest keep the panel
            // colour.
            if (number < 1 || number > problemCount) {
                return;
            }
            DrawProblem(problems[number], grid.CellRect(column, row));
            ++number;
        }
    }
}

void ProblemGrid::DrawProblem(const SetupStones& stones, const Rect& cell)
{
    scene.printing = 0;
    // These values are written into the settings the scene points at and stay there after the
    // draw.
    scene.settings->starPointRadius = 1;
    scene.settings->autoViewArea = 1;
    Position& position = *scene.position;
    // Without this the stones of the previous cell would remain on the board.
    position.points.ClearAll();
    position.points.ApplySetupStones(stones);
    const CellPainter area = canvas.SubRect(cell);
    geometry.Layout(area.rect, scene);
    // The stones are prepared for the cell size that `Layout` has just found, so the order
    // matters.
    scene.PrepareStones(geometry.CellSize());
    BoardRenderer renderer(area);
    renderer.pair = scene.stones != nullptr ? &scene.stones->pair : nullptr;
    renderer.scene = &scene;
    renderer.geometry = &geometry;
    renderer.Render();
}

void ProblemGrid::OnPaint()
{
    if (!IsReady()) {
        EnsureOffscreen();
        Draw();
    }
    CanvasWnd::OnPaint();
}

void ProblemGrid::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Draw();
    InvalidateAll();
}

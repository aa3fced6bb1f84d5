#pragma once

#include "foundation/containers/OneBasedList.h"
#include "model/rules/SetupStones.h"
#include "ui/board/render/BoardGeometry.h"
#include "ui/board/render/BoardScene.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/controls/FixedGrid.h"

// A grid of small boards, one per problem, each showing the problem's setup stones in its
// corner window. The owner fills the problems, points the scene at the shared stone bitmaps and
// calls `Draw`.
class ProblemGrid : public CanvasWnd {
public:
    int cellSize = 150;
    BoardScene scene;
    OneBasedList<SetupStones> problems;
    FixedGrid grid;
    int problemCount = 0;
    // The problem drawn in the first cell.
    int firstShown = 1;
    int rows = 0;
    int columns = 0;
    BoardGeometry geometry;

    void AddProblem(const SetupStones& stones) { problems.Add(stones); }
    void ClearProblems() { problems.Clear(); }
    // Lays the cells out over the client area and draws as many problems as fit.
    void Draw();

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;

private:
    void DrawProblem(const SetupStones& stones, const Rect& cell);
};

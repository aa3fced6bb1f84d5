/*
 * Shows a preview of the printed page: the canvas is filled, a sheet with the printer page's
 * proportions is fitted into it, and PageRenderer draws the scene there, the same scene that
 * RecordPrinter prints.
 */
#include "ui/board/PrintPage.h"

#include "foundation/system/Printer.h"
#include "ui/board/PageRenderer.h"
#include "ui/board/RecordPrinter.h"

PrintPage::PrintPage()
{
    scene.ResetStyle();
    scene.page = 1;
}

void PrintPage::Render()
{
    if (!IsReady()) {
        return;
    }
    canvas.Fill(scene.panelColour);
    const Point size = Printer::GetPageSize();
    if (size.x > 0 && size.y > 0) {
        CellPainter page = canvas.AspectFit(static_cast<double>(size.x) / size.y);
        page.rect.DeflateEdges(2, 2, 3, 3);
        page.Fill(scene.pageColour);
        // The sheet is already filled, so 80 percent (s = 0.8) shrinks only the figure.
        const double s = scene.scalePercent * 0.01;
        scene.printing = 0;
        PageRenderer(page.ScaleCorner(s, s), &scene).LayoutPage();
    }
    InvalidateAll();
}

bool PrintPage::PrintNow()
{
    return RecordPrinter(&scene).Print();
}

void PrintPage::OnPaint()
{
    // The offscreen must come first, because Render returns at once while not ready.
    if (!IsReady()) {
        EnsureOffscreen();
        Render();
    }
    CanvasWnd::OnPaint();
}

void PrintPage::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Render();
    InvalidateAll();
}

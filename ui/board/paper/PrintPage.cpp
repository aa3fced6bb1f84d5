/*
 * Shows the printed page on a canvas: `Render` paints the panel, fits a page rectangle to the
 * paper's proportions and lets a `PageRenderer` lay the scene out in it, passing the paper's own
 * pixel size along. Painting and resizing both lead back to `Render`, which returns at once until
 * the canvas is ready. Printing hands the same scene to a `RecordPrinter`.
 */
#include "ui/board/paper/PrintPage.h"

#include "platform/system/Printing.h"
#include "ui/board/paper/PageRenderer.h"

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
    PixelSize paper;
    if (!Printers::DefaultPageSize(paper)) {
        paper = Printers::PdfPageSize();
    }
    const Point size(paper.cx, paper.cy);
    if (size.x > 0 && size.y > 0) {
        CellPainter page(canvas.painter, canvas.style, PreviewPage(size));
        page.Fill(scene.pageColour);
        const double s = scene.scalePercent * 0.01;
        // `PrintNow` sets this flag to 1 on the same scene, so every redraw has to clear it.
        scene.printing = 0;
        PageRenderer(page.ScaleCorner(s, s), &scene,
                     PageRenderer::PaperPage(size, scene.scalePercent))
            .LayoutPage();
    }
    InvalidateAll();
}

Rect PrintPage::PreviewPage(const Point& paperSize) const
{
    if (paperSize.x <= 0 || paperSize.y <= 0) {
        return canvas.rect;
    }
    Rect page = canvas.AspectFit(static_cast<double>(paperSize.x) / paperSize.y).rect;
    page.DeflateEdges(2, 2, 3, 3);
    return page;
}

PageOutput PrintPage::PrintNow()
{
    RecordPrinter printer(&scene);
    printer.Print();
    return printer.output;
}

void PrintPage::OnPaint()
{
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

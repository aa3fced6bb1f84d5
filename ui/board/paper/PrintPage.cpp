#include "ui/board/paper/PrintPage.h"

#include "foundation/system/Printer.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/paper/RecordPrinter.h"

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
        CellPainter page(canvas.painter, canvas.style, PreviewPage(size));
        page.Fill(scene.pageColour);
        const double s = scene.scalePercent * 0.01;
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

bool PrintPage::PrintNow(std::string& pdfWritten)
{
    RecordPrinter printer(&scene);
    const bool printed = printer.Print();
    pdfWritten = printer.pdfWritten;
    return printed;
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

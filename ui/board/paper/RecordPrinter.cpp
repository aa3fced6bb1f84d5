/*
 * Prints the scene as a one-page job, either drawn straight onto the printer's device or composed
 * in a bitmap and copied over in one piece. Both ways go through `DrawPage`, so the layout code is
 * shared. `Print` leaves its result in `output`, for success and failure alike.
 */
#include "ui/board/paper/RecordPrinter.h"

#include "platform/system/BusyGuard.h"
#include "platform/system/Printing.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/render/BoardScene.h"
#include "ui/draw/Painter.h"

namespace {

PageOutput Failed(const PrintJob& job, bool started)
{
    PageOutput out;
    // Only the failure part of the result is assigned; the other fields keep their defaults.
    static_cast<PrintFailure&>(out) = Printer::FailureOf(job, started);
    return out;
}

// Draws the page onto the target through a fresh painter and style.
void DrawPage(DeviceContext& target, const PixelSize& size, BoardScene& scene, bool whiteFirst)
{
    CellStyle style;
    style.SetDefaults();
    Painter painter;
    painter.SetDC(&target);
    if (whiteFirst) {
        Rect whole;
        whole.Init(0, 0, size.cx, size.cy);
        Color white;
        white.Set(255, 255, 255);
        CellPainter(&painter, &style, whole).Fill(white);
    }
    const Rect paper = PageRenderer::PaperPage(Point{size.cx, size.cy}, scene.scalePercent);
    PageRenderer(CellPainter(&painter, &style, paper), &scene).LayoutPage();
}

}  // namespace

// The bitmap is used only for stone modes 1 and 2 with bitmap stones on: mode 1 without them draws
// directly.
bool RecordPrinter::ComposesInBitmap() const
{
    const BoardDisplaySettings& s = scene->Settings();
    return (s.printStoneMode == 1 || s.printStoneMode == 2) && s.bitmapStones;
}

bool RecordPrinter::Print()
{
    output = PageOutput();
    if (scene == nullptr) {
        return false;
    }
    PrintJob job;
    const bool started = job.Start(kDocumentName);
    // The tests stop at the first failure, so the page's device is asked for only once a page has
    // started. The failure is read from the job before `Abort` ends it.
    if (!started || !job.StartPage() || job.PageDC() == nullptr) {
        output = Failed(job, started);
        job.Abort();
        return false;
    }
    // Nothing may redraw the scene while the renderer lets waiting events run.
    BusyGuard busy(scene);
    DeviceContext& printerDC = *job.PageDC();
    const PixelSize size = job.PageSize();
    scene->printing = 1;
    OffscreenBitmap bitmap;
    if (ComposesInBitmap()) {
        bitmap.Create(&printerDC, size.cx, size.cy);
    }
    // A page too large for memory is drawn straight onto the printer instead.
    if (bitmap.IsCreated()) {
        // `SrcCopy` overwrites the whole page area, blank parts included, so the bitmap needs a
        // white ground of its own.
        DrawPage(bitmap.DC(), size, *scene, true);
        printerDC.BitBlt(0, 0, size.cx, size.cy, bitmap.DC(), 0, 0, Rop::SrcCopy);
        bitmap.Release();
    } else {
        DrawPage(printerDC, size, *scene, false);
    }
    if (!job.EndPage() || !job.End()) {
        output = Failed(job, true);
        job.Abort();
        return false;
    }
    output.printed = true;
    output.pdfWritten = job.PrintsToFile() ? job.OutputPath() : std::string();
    return true;
}

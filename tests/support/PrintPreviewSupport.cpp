/*
 * Finds what a print preview fails to show of the page's text half. The half is laid out in paper
 * coordinates, the rectangle of each line and note is scaled onto the preview's text area, and the
 * drawn picture is searched there for a pixel that is not white. One such pixel is enough,
 * whatever it belongs to.
 */
#include "support/PrintPreviewSupport.h"

#include <algorithm>
#include <cmath>

#include "foundation/system/Printer.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/paper/PageRenderer.h"
#include "ui/board/paper/PageTextLayout.h"
#include "ui/board/paper/PrintPage.h"

namespace testsupport {

namespace {

// Whether a pixel of the rectangle (clipped to the picture) is not white.
bool HoldsInk(const OffscreenBitmap& picture, const Rect& r)
{
    Color white;
    white.Set(255, 255, 255);
    const Point size = picture.GetSize();
    for (int y = std::max(0, r.top); y <= r.bottom && y < size.y; ++y) {
        for (int x = std::max(0, r.left); x <= r.right && x < size.x; ++x) {
            if (picture.DC().GetPixel(x, y) != white.value) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> LeftOutOfPreview(PrintPage& preview)
{
    const Point paperSize = Printer::GetPageSize();
    const Rect paper = PageRenderer::PaperPage(paperSize, preview.scene.scalePercent);
    const double s = preview.scene.scalePercent * 0.01;
    const PageRenderer shown(CellPainter(nullptr, preview.PreviewPage(paperSize)).ScaleCorner(s, s),
                             &preview.scene, paper);
    const Rect area = PageRenderer::TextArea(shown.TextHalf()).rect;
    const double f = static_cast<double>(shown.page.rect.Width()) / paper.Width();
    // A rectangle of the paper's text area where the preview shows it: at least a pixel.
    const auto onPreview = [&](const Rect& r) {
        const auto at = [f](int v) { return static_cast<int>(std::lround(v * f)); };
        Rect p;
        // Right and bottom belong to the rectangle, so its end is where the next pixel would
        // start, less one: with f = 0.5, 10 to 19 becomes 5 to 9.
        p.Set(area.left + at(r.left), area.top + at(r.top), area.left + at(r.right + 1) - 1,
              area.top + at(r.bottom + 1) - 1);
        // At f = 0.25 the single column 4 scales to left 1 and right 0, which HoldsInk would
        // search as empty and report as missing.
        p.right = std::max(p.right, p.left);
        p.bottom = std::max(p.bottom, p.top);
        return p;
    };
    // Has to precede the loops, which read the picture it draws.
    preview.Render();
    const PageTextLayout layout = shown.LayOutTextHalf();
    std::vector<std::string> missing;
    for (const PageTextLayout::Line& line : layout.lines) {
        if (!HoldsInk(preview.offscreen, onPreview(line.band))) {
            missing.push_back("line: " + Readable(line.text));
        }
    }
    for (const PageTextLayout::Note& note : layout.notes) {
        if (!HoldsInk(preview.offscreen, onPreview(note.coordinates))) {
            missing.push_back("note " + std::to_string(note.entry));
        }
    }
    return missing;
}

}  // namespace testsupport

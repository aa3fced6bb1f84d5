/*
 * Reads a caption as a markup document and lays it out in one go; document and layout live only
 * for the call, so nothing carries over between drawings.
 */
#include "markup/MarkupRenderer.h"

#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "ui/board/render/BoardRenderer.h"

void MarkupRenderer::DrawText(const CellPainter* area, const std::string* text)
{
    if (area == nullptr || text == nullptr) {
        return;
    }
    MarkupDocument document;
    StringArray lines;
    lines.Add(*text);
    document.LoadFromLines(lines);
    document.GoToPage("", "Main");
    MarkupLayout layout;
    layout.backgroundColour = -1;
    layout.lineHeight = 20;  // the page's lineheight is not read here
    layout.top = 1;
    // The layout only points into the document, which therefore has to stay alive until Run
    // returns.
    layout.fileElements = &document.fileElements;
    layout.pageElements = &document.currentPage;
    layout.area = *area;
    layout.baseFont = document.BaseFont();
    layout.Run();
}

void MarkupRenderer::Install()
{
    BoardRenderer::SetCaptionDrawer(&MarkupRenderer::DrawText);
}

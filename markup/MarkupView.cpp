#include "markup/MarkupView.h"

#include "markup/MarkupCodes.h"
#include "markup/MarkupLayout.h"

namespace {

// Posted to itself after a layout that met refused pictures: a message box is not shown from
// inside a layout, which may run while the window paints.
constexpr unsigned kTellPictureRefusals = 0x8101;

}  // namespace

MarkupView::MarkupView() : document(&ownDocument)
{
    backgroundColour.Set(240, 250, 220);
    linkColour.Set(0, 0, 255);
}

void MarkupView::Relayout()
{
    if (!IsReady() || document == nullptr) {
        return;
    }
    links.Clear();
    const MarkupElementList& page = document->currentPage;
    int pageLineHeight = page.pageElement.attributes.Int(MarkupAttrCode::kLineHeight, 0);
    MarkupLayout layout;
    layout.backgroundColour = static_cast<int>(backgroundColour.value);
    layout.lineHeight = pageLineHeight > 0 ? pageLineHeight : lineHeight;
    layout.linkColour = linkColour;
    layout.top = top;
    layout.baseFolder = baseFolder;
    layout.fileElements = &document->fileElements;
    layout.pageElements = &page;
    layout.links = &links;
    layout.area = canvas;
    layout.baseFont = document->BaseFont();
    layout.pictures = &pictures;
    layout.Run();
    if (layout.printer != nullptr) {
        contentHeight = layout.printer->PenY() + top;
    }
    // The links have moved (another page, another scroll position): the one under the mouse
    // is found again, so that a click without a mouse move acts on what is shown there.
    UpdateHotLink();
    Invalidate(false);
    if (pictures.HasUntoldRefusals()) {
        PostMessage(kTellPictureRefusals, 0, 0);
    }
}

void MarkupView::SetText(const StringArray& lines)
{
    document->LoadFromLines(lines);
}

void MarkupView::GoToPage(const std::string& page)
{
    document->GoToPage("", page);
}

void MarkupView::OnPaint()
{
    if (!IsReady()) {
        EnsureOffscreen();
        Relayout();
    }
    CanvasWnd::OnPaint();
}

void MarkupView::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Relayout();
}

void MarkupView::OnMouseMove(unsigned keys, PixelPoint point)
{
    NotifyWnd::OnMouseMove(keys, point);
    UpdateHotLink();
}

// The link acted on is the one found at the last mouse move.
void MarkupView::OnLButtonDown(unsigned keys, PixelPoint point)
{
    int clicked = hotLink;
    if (clicked > 0) {
        if (Parent() != nullptr) {
            Parent()->PostMessage(static_cast<unsigned>(Id()), kLinkClicked, clicked);
        }
        if (follow && document != nullptr) {
            MarkupElement link = links[clicked];
            document->FollowLink(link);
            Relayout();
        }
    }
    NotifyWnd::OnLButtonDown(keys, point);
}

void MarkupView::UpdateHotLink()
{
    hotLink = links.HitTest(mouseX, mouseY, true);
    SetCursorShape(hotLink > 0 ? CursorShape::Hand : CursorShape::Arrow);
}

intptr_t MarkupView::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kTellPictureRefusals) {
        pictures.TellRefusals(Parent() != nullptr ? Parent() : this);
        return 0;
    }
    return CanvasWnd::OnMessage(message, wParam, lParam);
}

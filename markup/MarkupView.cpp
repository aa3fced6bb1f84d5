#include "markup/MarkupView.h"

#include <algorithm>

#include "markup/MarkupCodes.h"
#include "markup/MarkupLayout.h"
#include "markup/MarkupViewExtent.h"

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

int MarkupView::PageLineHeight() const
{
    if (document == nullptr) {
        return lineHeight;
    }
    const int own =
        document->currentPage.pageElement.attributes.Int(MarkupAttrCode::kLineHeight, 0);
    return own > 0 ? own : lineHeight;
}

void MarkupView::Relayout()
{
    if (!IsReady() || document == nullptr) {
        return;
    }
    links.Clear();
    const MarkupElementList& page = document->currentPage;
    const int pageLineHeight = PageLineHeight();
    MeasurePage(pageLineHeight);
    const Rect shown = PlaceSidewaysBar();
    CellPainter area = canvas;
    area.rect = PageArea(shown);
    MarkupLayout layout;
    layout.backgroundColour = static_cast<int>(backgroundColour.value);
    layout.lineHeight = pageLineHeight;
    layout.linkColour = linkColour;
    layout.top = top;
    layout.baseFolder = baseFolder;
    layout.fileElements = &document->fileElements;
    layout.pageElements = &page;
    layout.links = &links;
    layout.area = area;
    layout.baseFont = document->BaseFont();
    layout.pictures = &pictures;
    layout.Run();
    if (layout.printer != nullptr) {
        contentHeight = layout.printer->PenY() + top;
    }
    const Rect margins = page.pageElement.attributes.Margins();
    const int height = shown.Height() - margins.top - margins.bottom;
    linesShown_ = std::max(height, 0) / std::max(pageLineHeight, 1);
    // The links have moved (another page, another scroll position): the one under the mouse
    // is found again, so that a click without a mouse move acts on what is shown there.
    UpdateHotLink();
    Invalidate(false);
    if (pictures.HasUntoldRefusals()) {
        PostMessage(kTellPictureRefusals, 0, 0);
    }
}

// How far the whole page reaches, measured without drawing: the width of its widest line and
// the number of lines down to its lowest content (a last line without a line break, and
// pictures taller than their line, included).
void MarkupView::MeasurePage(int pageLineHeight)
{
    const MarkupElementList& page = document->currentPage;
    MarkupViewExtent extent;
    MarkupElementList scratch;
    MarkupLayout measure;
    measure.lineHeight = pageLineHeight;
    measure.baseFolder = baseFolder;
    measure.fileElements = &document->fileElements;
    measure.pageElements = &page;
    measure.links = &scratch;
    measure.area = CellPainter(&painter, Rect{0, 0, 0, 0});
    measure.baseFont = document->BaseFont();
    measure.printer = &extent;
    measure.pictures = &pictures;
    measure.Run();
    const Rect margins = page.pageElement.attributes.Margins();
    contentWidth = margins.left + extent.right + margins.right;
    const int lh = std::max(pageLineHeight, 1);
    lineCount_ = (std::max(extent.bottom, 0) + lh - 1) / lh;
}

// As wide as the widest line, so that no line is cut at the view's edge while it can still be
// scrolled into view.
Rect MarkupView::PageArea(const Rect& shown) const
{
    const int x = shown.left - left;
    return Rect{x, shown.top, x + std::max(shown.right - shown.left, contentWidth), shown.bottom};
}

Rect MarkupView::PlaceSidewaysBar()
{
    const Rect client = ClientRect();
    const int width = client.right - client.left;
    sidewaysShown_ = contentWidth > width;
    Rect shown = client;
    if (sidewaysShown_) {
        shown.bottom = std::max(client.top, client.bottom - kSidewaysBarHeight);
        const Rect none{0, 0, 0, 0};
        sidewaysBar.CreateHorizontal(this, kSidewaysBarId, none);
        sidewaysBar.MoveWindow(client.left, shown.bottom, width, client.bottom - shown.bottom);
    }
    sidewaysBar.Show(sidewaysShown_);
    left = std::clamp(left, 0, std::max(contentWidth - width, 0));
    if (sidewaysShown_) {
        sidewaysBar.Configure(left + 1, 1, contentWidth, width);
    }
    return shown;
}

void MarkupView::ScrollSideways(int code, int position)
{
    if (!sidewaysShown_) {
        return;
    }
    const int page = std::max(ClientRect().right - ClientRect().left - kSidewaysStep, 1);
    int to = left;
    switch (code) {
        case ScrollCode::LineUp:
            to -= kSidewaysStep;
            break;
        case ScrollCode::LineDown:
            to += kSidewaysStep;
            break;
        case ScrollCode::PageUp:
            to -= page;
            break;
        case ScrollCode::PageDown:
            to += page;
            break;
        case ScrollCode::ThumbPosition:
            to = position;
            break;
        case ScrollCode::Top:
            to = 0;
            break;
        case ScrollCode::Bottom:
            to = contentWidth;
            break;
        default:
            return;
    }
    left = to;
    Relayout();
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

void MarkupView::OnHScroll(int code, int position, Window* bar)
{
    if (bar == &sidewaysBar) {
        ScrollSideways(code, position);
    }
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

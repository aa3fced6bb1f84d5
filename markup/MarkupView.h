#pragma once

#include <string>

#include "foundation/containers/Rect.h"
#include "foundation/text/StringArray.h"
#include "foundation/values/Color.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupElementList.h"
#include "markup/MarkupPictures.h"
#include "ui/canvas/CanvasWnd.h"
#include "ui/controls/ScrollBarCtl.h"

// The control that shows the current page of a markup document, scrolled by `top`, with a hand
// cursor over links. A click on a link posts (own id, kLinkClicked, link number) to the parent
// before the left-button event every canvas control posts; with `follow` set the view also
// follows the link in its document.
//
// Lines are never wrapped: when the page's widest line is wider than the view, a scroll bar
// along the view's bottom edge moves the page sideways (`left`).
class MarkupView : public CanvasWnd {
public:
    static constexpr int kLinkClicked = 123;
    static constexpr int kSidewaysBarId = 2102;
    static constexpr int kSidewaysBarHeight = 17;
    // Pixels one click on the sideways bar's arrows moves the page.
    static constexpr int kSidewaysStep = 20;

    MarkupView();

    // Lays the current page out again into the offscreen bitmap and invalidates the window;
    // nothing before the bitmap exists.
    void Relayout();
    // Loads an in-memory text into the document; no layout.
    void SetText(const StringArray& lines);
    // Shows a page of the document's current file; no layout.
    void GoToPage(const std::string& page);

    // The height of the current page's lines: its own lineheight when it gives one, else
    // `lineHeight`.
    int PageLineHeight() const;
    // Lines of that height from the page's top to the bottom of its lowest text or picture, as
    // the last layout measured them.
    int LineCount() const { return lineCount_; }
    // Whole lines the view shows at once, inside the page's margins and above the sideways bar.
    int LinesShown() const { return linesShown_; }
    bool SidewaysBarShown() const { return sidewaysShown_; }
    // The area a layout draws the page into so that it shows as the view shows it: `shown`
    // (where the page goes on the target) widened to the widest line and moved left by `left`.
    Rect PageArea(const Rect& shown) const;
    // Moves the page sideways (`ScrollCode` codes; a thumb position counts pixels from 0) and
    // lays it out again; nothing while the page fits the view's width.
    void ScrollSideways(int code, int position = 0);

    bool follow = false;
    Color backgroundColour;
    int lineHeight = 25;  // unless the page gives its own lineheight
    Color linkColour;
    int cursorId = 0;        // kept for owners; the cursor over a link is the system's hand
    int top = 1;             // the page's pixel row at the top of the view
    int left = 0;            // the page's pixel column at the left of the view (0: its left edge)
    std::string baseFolder;  // folder of the pictures
    MarkupDocument* document = nullptr;  // the document shown: ownDocument unless set
    MarkupDocument ownDocument;
    // The links of the last layout in drawing order; link n is the n-th.
    MarkupElementList links;
    int hotLink = 0;  // the link under the mouse, 0 for none
    // The laid-out content's height from the page's first row (the last line's own height not
    // included).
    int contentHeight = 0;
    // The widest line's width, the page's left and right margins included.
    int contentWidth = 0;
    ScrollBarCtl sidewaysBar;
    // The pictures of the pages shown, each read once; refused ones are told after the layout.
    MarkupPictures pictures;

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    void OnHScroll(int code, int position, Window* bar) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

private:
    void UpdateHotLink();
    void MeasurePage(int pageLineHeight);
    // Shows the sideways bar when the page is wider than the view and keeps `left` in range;
    // returns the area the page is drawn in (the client area less the bar).
    Rect PlaceSidewaysBar();

    int lineCount_ = 0;
    int linesShown_ = 0;
    bool sidewaysShown_ = false;
};

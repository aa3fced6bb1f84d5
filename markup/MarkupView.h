#pragma once

#include <string>

#include "foundation/text/StringArray.h"
#include "foundation/values/Color.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupElementList.h"
#include "markup/MarkupPictures.h"
#include "ui/canvas/CanvasWnd.h"

// The control that shows the current page of a markup document, scrolled by `top`, with a hand
// cursor over links. A click on a link posts (own id, kLinkClicked, link number) to the parent
// before the left-button event every canvas control posts; with `follow` set the view also
// follows the link in its document.
class MarkupView : public CanvasWnd {
public:
    static constexpr int kLinkClicked = 123;

    MarkupView();

    // Lays the current page out again into the offscreen bitmap and invalidates the window;
    // nothing before the bitmap exists.
    void Relayout();
    // Loads an in-memory text into the document; no layout.
    void SetText(const StringArray& lines);
    // Shows a page of the document's current file; no layout.
    void GoToPage(const std::string& page);

    bool follow = false;
    Color backgroundColour;
    int lineHeight = 25;  // unless the page gives its own lineheight
    Color linkColour;
    int cursorId = 0;        // kept for owners; the cursor over a link is the system's hand
    int top = 1;             // the page's pixel row at the top of the view
    std::string baseFolder;  // folder of the pictures
    MarkupDocument* document = nullptr;  // the document shown: ownDocument unless set
    MarkupDocument ownDocument;
    // The links of the last layout in drawing order; link n is the n-th.
    MarkupElementList links;
    int hotLink = 0;  // the link under the mouse, 0 for none
    // The laid-out content's height from the page's first row (the last line's own height not
    // included).
    int contentHeight = 0;
    // The pictures of the pages shown, each read once; refused ones are told after the layout.
    MarkupPictures pictures;

protected:
    void OnPaint() override;
    void OnSize(int width, int height) override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

private:
    void UpdateHotLink();
};

#pragma once

#include <string>

#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"
#include "markup/MarkupPrinter.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/FontStyle.h"

// A printer that draws nothing and only measures how far a page reaches: the widest line and
// the lowest line or picture, over the whole page, whatever part of it a view shows. The
// printing one cuts what does not fit and skips the lines outside its area, so its pen alone
// cannot tell.
class MarkupViewExtent : public MarkupPrinter {
public:
    // Pixels from the area's top-left corner (inside the page's margins): the right end of the
    // widest line and the bottom of the lowest line that shows anything but blanks.
    int right = 0;
    int bottom = 0;

    void Start(const CellPainter& area, int lineHeight) override;
    void SetArea(const CellPainter& area) override;
    FontStyle& Font() override { return font_; }
    int& PenX() override { return x_; }
    int& PenY() override { return y_; }
    Rect LineRect(const std::string& text) override;
    void NewLine() override;
    // Every line counts, shown or not.
    bool LineFits() const override { return true; }
    void DrawPicture(const OffscreenBitmap& picture) override;
    void DrawPictureFrame(const Point& size) override;

private:
    void Reach(int x, int y);

    CellPainter area_;
    FontStyle font_;
    int lineHeight_ = 20;
    int x_ = 0;
    int y_ = 0;
};

#include "markup/MarkupViewExtent.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/LinePrinter.h"
#include "ui/draw/Painter.h"

void MarkupViewExtent::Start(const CellPainter& area, int lineHeight)
{
    LinePrinter defaults;
    defaults.SetDefaults();
    font_ = defaults.style.font;
    area_ = area;
    lineHeight_ = lineHeight;
    x_ = 0;
    y_ = 0;
    right = 0;
    bottom = 0;
}

void MarkupViewExtent::SetArea(const CellPainter& area)
{
    area_ = area;
}

// The pen moves as the printing printer's does for a text it has room for; blanks (the line
// ends and spaces between tags) show nothing, so they do not make the page longer or wider.
Rect MarkupViewExtent::LineRect(const std::string& text)
{
    if (text.empty() || area_.painter == nullptr) {
        return Rect{};
    }
    const int width = area_.painter->TextWidth(text, font_);
    Rect r{x_, y_, x_ + width - 1, y_ + font_.height};
    x_ += width;
    std::string shown = text;
    StrUtil::TrimRight(shown);  // ASCII white space and full-width blanks
    if (!shown.empty()) {
        Reach(x_, y_ + lineHeight_);
    }
    return r;
}

void MarkupViewExtent::NewLine()
{
    x_ = 0;
    y_ += lineHeight_;
}

void MarkupViewExtent::DrawPicture(const OffscreenBitmap& picture)
{
    const Point size = picture.GetSize();  // one more each way than the picture drawn
    DrawPictureFrame(Point{size.x - 1, size.y - 1});
}

// A frame reaches as far as its picture would.
void MarkupViewExtent::DrawPictureFrame(const Point& size)
{
    if (size.x > 0 && size.y > 0) {
        Reach(x_ + size.x, y_ + size.y);
    }
}

void MarkupViewExtent::Reach(int x, int y)
{
    right = std::max(right, x);
    bottom = std::max(bottom, y);
}

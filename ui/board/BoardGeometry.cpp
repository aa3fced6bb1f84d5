/*
 * Turns a pixel rectangle and a scene's settings into a board layout, and converts between points
 * and pixels with it. `Layout` has to run first: it sets the margin, the band and the visible
 * window that the mappings read. Cell sizes are not stored but worked out from the rectangle and
 * the window at each call, so a change to either moves all the mappings together.
 */
#include "ui/board/BoardGeometry.h"

#include <algorithm>

#include "model/rules/Position.h"
#include "ui/board/BoardScene.h"

namespace {

// Boards up to this many lines are always shown whole by the automatic window.
constexpr int kSmallBoardLines = 13;

}  // namespace

void BoardGeometry::Layout(const Rect& area, const BoardScene& scene)
{
    const BoardDisplaySettings& s = scene.Settings();
    rect = area;
    // A board side out of range (a damaged record) is drawn as the default board: a side of 0
    // would divide by zero below.
    const BoardSize& size = scene.GetPosition().size;
    columns = size.IsValid() ? size.x : BoardSize::kMaxLines;
    rows = size.IsValid() ? size.y : BoardSize::kMaxLines;
    visibleArea = s.visibleArea;
    // Whole-number division: 800 pixels give a margin of 10, and fewer than 80 give none.
    margin = s.marginOn ? rect.Width() / 80 : 0;
    band = 0;
    if (s.showCoordinates) {
        // A print takes the band from the page width; on screen the set width follows the zoom, so
        // 20 at 150 percent gives 30.
        band = scene.printing ? rect.Width() / 25
                              : static_cast<int>(scene.scalePercent * s.coordinateWidth * 0.01);
    }
    // Only the far sides are clipped: the default window of 1 to 19 becomes 1 to 13 on a 13-line
    // board.
    visibleArea.right = std::min(visibleArea.right, columns);
    visibleArea.bottom = std::min(visibleArea.bottom, rows);
    // This comes after the clipping, because a small board keeps the clipped window, and before
    // the check below, which then covers the automatic window too.
    if (s.autoViewArea) {
        ApplyAutoView(scene);
    }
    // A damaged or empty window would leave no cell to draw: show the whole board instead.
    if (visibleArea.left < 1 || visibleArea.top < 1 || VisibleColumns() < 1 || VisibleRows() < 1) {
        visibleArea.Set(1, 1, columns, rows);
    }
}

// The window is picked from the used points in record coordinates, then turned by the user
// orientation, since `visibleArea` is in display coordinates.
void BoardGeometry::ApplyAutoView(const BoardScene& scene)
{
    AutoViewArea(scene.GetPosition().points.UsedRect());
    visibleArea = scene.Settings().userOrientation.TransformRect(visibleArea, columns);
}

double BoardGeometry::CellWidth() const
{
    // There is a margin on both sides but a band on one. The fraction is kept so that rounding
    // does not add up across the board.
    return static_cast<double>(rect.Width() - 2 * margin - band) / VisibleColumns();
}

double BoardGeometry::CellHeight() const
{
    return static_cast<double>(rect.Height() - 2 * margin - band) / VisibleRows();
}

int BoardGeometry::CellSize() const
{
    // The smaller side, so that a square of this size fits the cell both ways.
    return std::min(static_cast<int>(CellWidth()), static_cast<int>(CellHeight()));
}

Point BoardGeometry::PointToPixel(const Point& p) const
{
    // Truncates only after multiplying, so cells may differ by a pixel: at a width of 10.5 they
    // start at 0, 10 and 21, plus margin and band.
    return Point{static_cast<int>(CellWidth() * (p.x - visibleArea.left) + margin + band),
                 static_cast<int>(CellHeight() * (p.y - visibleArea.top) + margin + band)};
}

Point BoardGeometry::PointCentre(const Point& p) const
{
    Point c = PointToPixel(p);
    c.Offset(static_cast<int>(CellWidth()) / 2, static_cast<int>(CellHeight()) / 2);
    return c;
}

Rect BoardGeometry::PointRect(const Point& p) const
{
    Rect r;
    r.SetTopLeft(PointToPixel(p));
    // The far corner is where the next cell starts, so neighbouring cells leave no gap even when
    // their widths differ by a pixel.
    r.SetBottomRight(PointToPixel(Point{p.x + 1, p.y + 1}));
    return r;
}

bool BoardGeometry::Contains(const Point& pixel) const
{
    return pixel.x >= rect.left + margin + band && pixel.x <= rect.right - margin &&
           pixel.y >= rect.top + margin + band && pixel.y <= rect.bottom - margin;
}

Point BoardGeometry::PixelToPoint(const Point& pixel) const
{
    const Point offset{pixel.x - rect.left, pixel.y - rect.top};
    // A first estimate, not clamped to the window. With cells 10.5 wide and no margin or band,
    // pixel 10 gives the first column, though the second is drawn from pixel 10; the comparison
    // below then moves on by one.
    Point p{static_cast<int>((offset.x - margin - band) / CellWidth()) + visibleArea.left,
            static_cast<int>((offset.y - margin - band) / CellHeight()) + visibleArea.top};
    // The division can land one cell short (or past) at a cell's first pixel, since the
    // drawing truncates where each cell starts: the point is the cell drawn at the pixel.
    if (PointToPixel(Point{p.x + 1, p.y}).x <= offset.x) {
        ++p.x;
    } else if (PointToPixel(p).x > offset.x) {
        --p.x;
    }
    if (PointToPixel(Point{p.x, p.y + 1}).y <= offset.y) {
        ++p.y;
    } else if (PointToPixel(p).y > offset.y) {
        --p.y;
    }
    return p;
}

int BoardGeometry::ColumnX(int column) const
{
    // The half puts the line through the middle of the cell: with cells 20 wide, the first shown
    // column lies 10 pixels past band and margin.
    return static_cast<int>(CellWidth() * (column - visibleArea.left + 0.5) + band + margin);
}

int BoardGeometry::RowY(int row) const
{
    return static_cast<int>(CellHeight() * (row - visibleArea.top + 0.5) + band + margin);
}

Rect BoardGeometry::GridExtent() const
{
    const int width = rect.Width();
    const int height = rect.Height();
    Rect e;
    // Where the window cuts the board, the lines run on to the edge of the drawing area; where the
    // board really ends, they stop about half a cell in, at the outermost line.
    e.left =
        visibleArea.left > 1 ? margin + band : static_cast<int>(CellWidth() * 0.5 + margin + band);
    e.top =
        visibleArea.top > 1 ? margin + band : static_cast<int>(CellHeight() * 0.5 + margin + band);
    e.right = visibleArea.right < columns
                  ? width - margin
                  : static_cast<int>(width - margin - CellWidth() * 0.5 + 1);
    e.bottom = visibleArea.bottom < rows
                   ? height - margin
                   : static_cast<int>(height - margin - CellHeight() * 0.5 + 1);
    return e;
}

Rect BoardGeometry::ColumnLine(int column) const
{
    const Rect e = GridExtent();
    const int x = ColumnX(column);
    return Rect{x, e.top, x, e.bottom};
}

Rect BoardGeometry::RowLine(int row) const
{
    const Rect e = GridExtent();
    const int y = RowY(row);
    return Rect{e.left, y, e.right, y};
}

Rect BoardGeometry::BoardRect() const
{
    return Rect{band, band, rect.Width(), rect.Height()};
}

Rect BoardGeometry::TopBandRect() const
{
    return Rect{0, 0, rect.Width(), band};
}

Rect BoardGeometry::LeftBandRect() const
{
    return Rect{0, 0, band, rect.Height()};
}

Rect BoardGeometry::ColumnLabelRect(int i) const
{
    // `i` counts shown columns from 1, not board columns: in a window that begins at column 6,
    // label 1 stands above column 6.
    return Rect{static_cast<int>(CellWidth() * (i - 1) + band + margin), 0,
                static_cast<int>(CellWidth() * i + band + margin), band};
}

Rect BoardGeometry::RowLabelRect(int i) const
{
    return Rect{0, static_cast<int>(CellHeight() * (i - 1) + band + margin), band,
                static_cast<int>(CellHeight() * i + band + margin)};
}

void BoardGeometry::AutoViewArea(const Rect& used)
{
    if (columns <= kSmallBoardLines) {
        return;
    }
    visibleArea.Set(1, 1, columns, rows);
    // Compares the free lines on either side: points in columns 3 to 8 of 19 give 3 < 12, so left.
    // A tie counts as right here, but as top in the next line.
    const bool left = used.left < columns - used.right + 1;
    const bool top = used.top <= rows - used.bottom + 1;
    Rect& v = visibleArea;
    if (left && top) {
        if (used.right <= 13 && used.bottom <= 13) {
            v.right = v.bottom = 14;
            if (used.right <= 9 && used.bottom <= 9) {
                v.right = v.bottom = 10;
            }
        }
    } else if (left) {
        if (used.right <= 13 && used.top >= 7) {
            v.right = 14;
            // On 19 lines, rows 6 to 19 are again 14 and rows 10 to 19 are 10, each starting one
            // line before the first used row allowed.
            v.top = 6;
            if (used.right <= 9 && used.top >= 11) {
                v.right = v.top = 10;
            }
        }
    } else if (top) {
        if (used.left >= 7 && used.bottom <= 13) {
            v.left = 6;
            v.bottom = 14;
            if (used.left >= 11 && used.bottom <= 9) {
                v.left = v.bottom = 10;
            }
        }
    } else if (used.left >= 7 && used.top >= 7) {
        v.left = v.top = 6;
        if (used.left >= 11 && used.top >= 11) {
            v.left = v.top = 10;
        }
    }
}
